#pragma once
// The animated art of an actor: a rig of child objects posed by named animations on tracks.
// It binds the rig when created, and after every frame's updates moves its tracks on by the
// frame's game time (times its own time scale) and poses the rig. A rig that no camera can
// see (its object stands outside every enabled camera's view, grown by a quarter of the
// view's height on every side) keeps its clocks and its completion events but is not posed;
// it is posed afresh from its tracks as soon as it stands in a view again. Without a camera
// every rig is posed.
//
// Content fields: "skeletonData" (asset path of a SkeletonData), "animationName" and
// "loop" (what track 0 plays from the start, if anything), "timeScale", "unscaledTime".
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::anim {

class SkeletonAnimation : public Component {
    // What every frame reads comes first, beside the base's fields: whether the rig is bound,
    // the clocks' speed and the tracks, whose own first fields are their clocks.
    bool _bound = false;

public:
    float timeScale = 1;
    /// Runs on real time, unaffected by the game's time scale.
    bool unscaledTime = false;

private:
    AnimationState _state;

public:
    SkeletonData* skeletonData = nullptr;
    std::string animationName;
    bool loop = true;

    void Fields(content::FieldVisitor& v);

    /// The tracks: what plays, how fast, and the completion event.
    AnimationState& state() { return _state; }
    /// The bound rig.
    Skeleton& skeleton() { return _skeleton; }

    /// Binds the rig again from the parts' present pose (after the rig was rebuilt).
    void Rebind();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    // Whether some camera can see the rig, or there is no camera to ask.
    bool InView() const;

    Skeleton _skeleton;
};

}  // namespace engine::anim
