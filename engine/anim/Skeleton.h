#pragma once
// A rig bound to the parts of one animated object: the child objects its SkeletonData
// names, with the pose they had when bound (the setup pose). Animations build a pose as
// offsets from that setup pose; ApplyPose writes it onto the parts, touching only the
// values some animation of the data keys, so everything else stays free for other code.
// A part's keyed colour and sprite are written when the rig's value for them changes (and at
// the first pose after binding), so a still tint costs a crowd of rigs nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::anim {

class SkeletonData;

class Skeleton {
public:
    /// A part's pose relative to its setup pose.
    struct PartPose {
        Vec2 position{};          // added to the setup position
        float rotation = 0;       // degrees added to the setup rotation
        Vec2 scale{1, 1};         // multiplies the setup scale
        Color color{1, 1, 1, 1};  // multiplies the setup colour
        render::Sprite* sprite = nullptr;
        bool hasSprite = false;  // false: the setup sprite
    };

    /// Finds the parts of `data` below `root` and keeps their present pose as the setup
    /// pose. A part that is not there is reported once, as an error, and left out.
    void Bind(GameObject& root, const SkeletonData& data);
    bool bound() const { return _data != nullptr; }
    const SkeletonData* data() const { return _data; }

    int partCount() const { return static_cast<int>(_parts.size()); }
    /// The part object bound at `index`, or null when missing or gone.
    GameObject* part(int index) const;

    /// The pose being built; ResetPose sets every part to its setup pose.
    std::vector<PartPose>& pose() { return _pose; }
    void ResetPose();
    /// Fetches ahead the parts' transforms that ApplyPose will write, so that building the
    /// pose meanwhile hides the wait for a crowd's parts. A fetch is only a hint.
    void FetchParts() const;
    /// Writes the pose onto the parts.
    void ApplyPose();

private:
    struct Part {
        WeakRef<GameObject> object;
        // Both on `object`, so gone with it; null for a part that is missing or gone.
        Transform* transform = nullptr;
        render::SpriteRenderer* renderer = nullptr;
        Vec3 position{};
        Vec3 euler{};
        Vec3 scale{1, 1, 1};
        Color color{1, 1, 1, 1};
        render::Sprite* sprite = nullptr;
        unsigned channels = 0;
        // The colour and sprite last written, once there was a first pose.
        bool written = false;
        Color writtenColor{};
        render::Sprite* writtenSprite = nullptr;
    };

    // Forgets the parts that have been freed, when any object has been since the last look.
    void ForgetFreedParts();

    const SkeletonData* _data = nullptr;
    std::vector<Part> _parts;
    // GameObject::FreedCount() when the parts were last looked at: until it moves, every part
    // found alive then still is, and the pose goes on without asking each one's token.
    std::uint64_t _freedSeen = 0;
    std::vector<PartPose> _pose;
};

}  // namespace engine::anim
