#pragma once
// A decoration that breathes: its object's scale swells by `scaleMultiplier` and back, for
// ever, each way over `duration` seconds of game time. The loop stops when the component is
// disabled and starts again from the first scale when it is enabled again.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace VornFramework::Managers::Gameplay {

class ObjectIdleScaleAnimation : public engine::Component {
public:
    /// Editor: seconds of one swell, and the scale at its top as a multiple of the start.
    float duration = 1;
    float scaleMultiplier = 1.1f;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("duration", duration);
        v.Field("scaleMultiplier", scaleMultiplier);
    }

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLoop();

    engine::tween::Tween _loop;
    engine::Vec3 _startScale{1, 1, 1};
    bool _started = false;
};

}  // namespace VornFramework::Managers::Gameplay
