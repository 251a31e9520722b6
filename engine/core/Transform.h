#pragma once
// Placement of a scene object: local position (z is depth), local rotation as Euler
// degrees (2D uses z), local scale, and the world values composed through the parents.
//
// The world values are kept, not recomputed on each question: a change of the local values
// or of the hierarchy (a new parent, a new sibling place) marks the transform and everything
// below it stale, and the next question about any of them recomputes just the stale chain.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty; z adds up along the parents.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The corners of `r` mapped through this: lower-left, lower-right, upper-right, upper-left.
    void Corners(const Rect& r, Vec2 (&out)[4]) const;
    /// The axis-aligned box around `r` mapped through this.
    Rect Bounds(const Rect& r) const;
    /// This after `o`: o's map first, then this one.
    Affine2 operator*(const Affine2& o) const {
        Affine2 r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        r.tz = tz + o.tz;
        return r;
    }
    Affine2 Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }
    /// The parent's transform, or null for a root object.
    Transform* parent() const;

    // The setters store what they are given; only a different value marks the world stale.
    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) {
        bool same = p == _localPosition;
        _localPosition = p;
        if (!same)
            MarkChanged();
    }
    /// World position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p.x, p.y, position().z}); }

    Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e) {
        bool same = e == _localEuler;
        _localEuler = e;
        if (!same)
            MarkChanged();
    }
    /// World Euler angles in degrees (x and y as the sum along the parents; z likewise).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    /// Shorthands for the z angle in degrees.
    float localRotation() const { return _localEuler.z; }
    void SetLocalRotation(float degrees) {
        bool same = degrees == _localEuler.z;
        _localEuler.z = degrees;
        if (!same)
            MarkChanged();
    }
    float rotation() const { return eulerAngles().z; }
    void SetRotation(float degrees);

    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) {
        bool same = s == _localScale;
        _localScale = s;
        if (!same)
            MarkChanged();
    }
    /// The world scale as far as it can be told without skew.
    Vec3 lossyScale() const;

    /// The object's right (x) and up (y) directions in world space, unit length.
    Vec2 right() const;
    Vec2 up() const;

    /// Local point to world point, and back.
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocalMatrix().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return WorldMatrix().ApplyVector(local); }

    Affine2 LocalMatrix() const;
    /// Local space to world space, kept until this transform or one above it changes.
    const Affine2& WorldMatrix() const {
        if (_stale)
            Refresh();
        return _world;
    }
    /// World space to local space, kept like the world matrix.
    const Affine2& WorldToLocalMatrix() const;

    /// Marks the world values of this transform and of every transform below it stale, and
    /// counts a change of this one. The setters and the hierarchy changes call it; nothing
    /// else needs to.
    void MarkChanged();
    /// How many times this transform's own local values or its place in the hierarchy have
    /// changed (a change above it does not count). Whoever keeps a copy of the local values
    /// may compare this instead of every value.
    std::uint32_t changeCount() const { return _changes; }

    /// Listening for changes below. A transform that reports (ReportChangesUpward) raises a
    /// flag on every listening transform above it whenever its own local values or its place
    /// in the hierarchy change (on the old parents' side too when it moves): whoever keeps
    /// copies of a few transforms below one it reads anyway asks that one flag rather than
    /// each of them. Both settings last as long as the transform.
    void ReportChangesUpward() const { _watch |= kReports; }
    void ListenBelow() const { _watch |= kListens; }
    /// Whether a reporting transform below changed since the last call; clears the flag.
    bool TakeChangeBelow() const {
        bool heard = _watch & kHeard;
        _watch &= static_cast<std::uint8_t>(~kHeard);
        return heard;
    }
    /// Raises the flag of every listening transform above, if this one reports. MarkChanged
    /// calls it; the hierarchy calls it too before it takes the transform from its parent.
    void TellListeners() const {
        if (_watch & kReports)
            RaiseListenersAbove();
    }

    // Hierarchy shorthands (the object keeps the hierarchy).
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Re-parents; keeps the world placement when `worldPositionStays`, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);

private:
    enum : std::uint8_t { kReports = 1, kListens = 2, kHeard = 4 };
    void RaiseListenersAbove() const;
    // Recomputes the stale world values from the nearest transform above that is current.
    void Refresh() const;
    // The world values from the parent's (current) ones, or from the local ones at the top.
    void Compose(const Transform* parent) const;

    // What a frame reads most (the owner, the local position, the stale flags, the change
    // count) comes first, so that with the owner's hierarchy fields it shares a cache line;
    // the inverse, asked for rarely, comes last.
    GameObject* _owner;
    Vec3 _localPosition{};
    // The world values below are as of the last question. A stale transform has only stale
    // ones below it, so marking stops where it finds one already stale.
    mutable bool _stale = true;
    mutable bool _inverseStale = true;
    // Set when a child composes its world values from this one's, cleared when marking has
    // made every child stale: while clear, marking need not look at the children at all.
    mutable bool _childCurrent = false;
    // The listening bits above, in what would otherwise be padding.
    mutable std::uint8_t _watch = 0;
    std::uint32_t _changes = 0;
    Vec3 _localEuler{};
    Vec3 _localScale{1, 1, 1};
    mutable Affine2 _world{};
    mutable Vec3 _worldEuler{};
    mutable Vec3 _worldScale{1, 1, 1};
    mutable Affine2 _worldInverse{};
};

}  // namespace engine
