/*
 * Binds a rig's part paths to live objects once, then writes poses onto them. Bind records each
 * part's setup values; the pose in _pose, index for index with _parts, holds only offsets and
 * factors, which ApplyPose combines with that setup. ResetPose returns the pose to its defaults.
 * The cached raw pointers are cleared by ForgetFreedParts before ApplyPose follows them.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace engine::anim {

void Skeleton::Bind(GameObject& root, const SkeletonData& data) {
    _data = &data;
    _parts.assign(data.parts.size(), Part{});
    for (size_t i = 0; i < data.parts.size(); ++i) {
        Part& p = _parts[i];
        GameObject* o = root.Find(data.parts[i]);
        if (!o) {
            // The slot is left empty, not removed, so later indices still match data.parts.
            log::Error("Animation part '{0}' not found below '{1}'", data.parts[i], root.Path());
            continue;
        }
        p.object = o;
        p.transform = &o->transform();
        p.renderer = o->GetComponent<render::SpriteRenderer>();
        p.position = o->transform().localPosition();
        p.euler = o->transform().localEulerAngles();
        p.scale = o->transform().localScale();
        if (p.renderer) {
            p.color = p.renderer->color;
            p.sprite = p.renderer->sprite;
        }
        p.channels = i < data.channels().size() ? data.channels()[i] : 0;
        // Without a renderer there is no colour or sprite to animate.
        if (!p.renderer)
            p.channels &= ~(kPartColor | kPartSprite);
    }
    _pose.assign(_parts.size(), PartPose{});
    _freedSeen = GameObject::FreedCount();
}

// The count of freed objects makes the usual frame a single comparison. Only when it has changed
// are the parts scanned for those whose object is gone, as their raw pointers would dangle.
void Skeleton::ForgetFreedParts() {
    std::uint64_t freed = GameObject::FreedCount();
    if (freed == _freedSeen)
        return;
    _freedSeen = freed;
    for (Part& p : _parts)
        if (p.transform && !p.object) {
            p.transform = nullptr;
            p.renderer = nullptr;
        }
}

// An index outside the list, such as -1, gives null, as does a part that was not found or has been
// freed.
GameObject* Skeleton::part(int index) const {
    if (index < 0 || index >= partCount())
        return nullptr;
    const Part& p = _parts[static_cast<size_t>(index)];
    return p.object.get();
}

void Skeleton::ResetPose() {
    for (PartPose& p : _pose) p = PartPose{};
}

void Skeleton::FetchParts() const {
    // A part gone since the last look is only asked for, never read.
    for (const Part& p : _parts)
        if (p.channels && p.transform) {
            // The local values and the change count start the object's first two cache lines.
            __builtin_prefetch(p.transform);
            __builtin_prefetch(reinterpret_cast<const char*>(p.transform) + 24);
        }
}

void Skeleton::ApplyPose() {
    ForgetFreedParts();
    for (size_t i = 0; i < _parts.size(); ++i) {
        Part& p = _parts[i];
        if (!p.channels || !p.transform)
            continue;
        // Values are built from the setup, not from what the transform holds now, so repeated
        // calls do not add up: setup x 2 with offset 0.5 gives 2.5 every time.
        const PartPose& pose = _pose[i];
        Transform& t = *p.transform;
        if (p.channels & kPartPosition)
            t.SetLocalPosition(
                {p.position.x + pose.position.x, p.position.y + pose.position.y, p.position.z});
        if (p.channels & kPartRotation)
            t.SetLocalEulerAngles({p.euler.x, p.euler.y, p.euler.z + pose.rotation});
        if (p.channels & kPartScale)
            t.SetLocalScale({p.scale.x * pose.scale.x, p.scale.y * pose.scale.y, p.scale.z});
        if (!(p.channels & (kPartColor | kPartSprite)))
            continue;
        Color color{p.color.r * pose.color.r, p.color.g * pose.color.g, p.color.b * pose.color.b,
                    p.color.a * pose.color.a};
        // The flag, not a null test, decides, so a keyed null sprite does not fall back to the
        // setup one.
        render::Sprite* sprite = pose.hasSprite ? pose.sprite : p.sprite;
        // The first write is unconditional, as there is no earlier value to compare with. Later
        // ones compare with what was last written here, so a colour set by other code stays until
        // the animated one changes.
        bool first = !p.written;
        p.written = true;
        if ((p.channels & kPartColor) && (first || color != p.writtenColor)) {
            p.renderer->color = color;
            p.writtenColor = color;
        }
        if ((p.channels & kPartSprite) && (first || sprite != p.writtenSprite)) {
            p.renderer->sprite = sprite;
            p.writtenSprite = sprite;
        }
    }
}

}  // namespace engine::anim
