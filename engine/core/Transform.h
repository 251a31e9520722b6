#pragma once
// Placement of a scene object: local position (z is depth), local rotation as Euler
// degrees (2D uses z), local scale, and the world values composed through the parents.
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
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    GameObject& gameObject() const { return *_owner; }
    /// The parent's transform, or null for a root object.
    Transform* parent() const;

    Vec3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    /// World position.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    void SetPosition(Vec2 p) { SetPosition(Vec3{p.x, p.y, position().z}); }

    Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e) { _localEuler = e; }
    /// World Euler angles in degrees (x and y as the sum along the parents; z likewise).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 e);
    /// Shorthands for the z angle in degrees.
    float localRotation() const { return _localEuler.z; }
    void SetLocalRotation(float degrees) { _localEuler.z = degrees; }
    float rotation() const { return eulerAngles().z; }
    void SetRotation(float degrees);

    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }
    /// The world scale as far as it can be told without skew.
    Vec3 lossyScale() const;

    /// The object's right (x) and up (y) directions in world space, unit length.
    Vec2 right() const;
    Vec2 up() const;

    /// Local point to world point, and back.
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 TransformDirection(Vec2 local) const { return WorldMatrix().ApplyVector(local); }

    Affine2 LocalMatrix() const;
    Affine2 WorldMatrix() const;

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
    GameObject* _owner;
    Vec3 _localPosition{};
    Vec3 _localEuler{};
    Vec3 _localScale{1, 1, 1};
};

}  // namespace engine
