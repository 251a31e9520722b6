#pragma once
// The value a control or an action holds: a float, a 2D or 3D vector or a rotation,
// kept in one small record so actions of any type can pass values around uniformly.
#include <cmath>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine::input {

/// A control counts as pressed from this actuation on, unless a binding says otherwise.
inline constexpr float kDefaultPressPoint = 0.5f;

/// The kind of value a control produces or an action expects.
enum class InputValueType { None, Float, Vector2, Vector3, Quaternion };

/// A control or action value. Reading it as another kind converts: a vector read as a
/// float gives its length, a float read as a vector gives (value, 0).
struct InputValue {
    InputValueType type = InputValueType::None;
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr InputValue Float(float v) { return {InputValueType::Float, v, 0, 0, 0}; }
    static constexpr InputValue Vector2(Vec2 v) {
        return {InputValueType::Vector2, v.x, v.y, 0, 0};
    }
    static constexpr InputValue Vector3(Vec3 v) {
        return {InputValueType::Vector3, v.x, v.y, v.z, 0};
    }
    /// A rotation with the identity (0, 0, 0, 1) as its zero value.
    static constexpr InputValue Quaternion(float qx, float qy, float qz, float qw) {
        return {InputValueType::Quaternion, qx, qy, qz, qw};
    }
    /// The resting value of a control or action of the given kind.
    static constexpr InputValue Zero(InputValueType type) {
        return type == InputValueType::Quaternion ? Quaternion(0, 0, 0, 1)
                                                  : InputValue{type, 0, 0, 0, 0};
    }

    /// How far the control is actuated: |value| for floats, the length for vectors; a
    /// rotation counts as fully actuated unless it is the identity.
    float Magnitude() const {
        switch (type) {
            case InputValueType::Float:
                return std::fabs(x);
            case InputValueType::Vector2:
                return std::sqrt(x * x + y * y);
            case InputValueType::Vector3:
                return std::sqrt(x * x + y * y + z * z);
            case InputValueType::Quaternion:
                return (x == 0 && y == 0 && z == 0 && w == 1) ? 0.0f : 1.0f;
            case InputValueType::None:
                return 0.0f;
        }
        return 0.0f;
    }

    float AsFloat() const { return type == InputValueType::Float ? x : Magnitude(); }
    Vec2 AsVec2() const { return {x, y}; }
    Vec3 AsVec3() const { return {x, y, z}; }
    bool AsButton(float pressPoint = kDefaultPressPoint) const { return Magnitude() >= pressPoint; }

    constexpr bool operator==(const InputValue&) const = default;
};

/// The value as float, Vec2, Vec3 or bool (pressed at the default press point).
template <class T>
T ReadInputValue(const InputValue& value) {
    if constexpr (std::is_same_v<T, float>) {
        return value.AsFloat();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return value.AsVec2();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return value.AsVec3();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.AsButton();
    } else {
        static_assert(!sizeof(T), "input values read as float, Vec2, Vec3 or bool");
    }
}

}  // namespace engine::input
