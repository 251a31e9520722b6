/*
 * Turns the actuations of four directions into one vector by subtracting opposite parts, after an
 * on/off cut in the two digital modes.
 */
#include "engine/input/Vector2Composite.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputValue.h"

namespace engine::input {

std::optional<Vector2Composite::Part> Vector2Composite::PartFromName(std::string_view name) {
    if (EqualsIgnoreCase(name, "up"))
        return Part::Up;
    if (EqualsIgnoreCase(name, "down"))
        return Part::Down;
    if (EqualsIgnoreCase(name, "left"))
        return Part::Left;
    if (EqualsIgnoreCase(name, "right"))
        return Part::Right;
    return std::nullopt;
}

Vec2 Vector2Composite::Evaluate(const float (&parts)[kPartCount]) const {
    auto part = [&](Part p) {
        float v = parts[static_cast<int>(p)];
        if (_mode == Mode::Analog)
            return v;
        return v >= kDefaultPressPoint ? 1.0f : 0.0f;
    };
    // Opposite parts cancel: left and right held together give x = 0. Right and up held give (1,
    // 1), which DigitalNormalized shortens to about (0.71, 0.71).
    Vec2 v(part(Part::Right) - part(Part::Left), part(Part::Up) - part(Part::Down));
    return _mode == Mode::DigitalNormalized ? v.Normalized() : v;
}

}  // namespace engine::input
