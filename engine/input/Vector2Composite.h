#pragma once
// The "2DVector" composite: four directional parts make one vector (WASD, stick halves).
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::input {

/// Builds a vector from the actuation of its "up", "down", "left" and "right" parts.
/// - DigitalNormalized (0, the default): each part is on or off at the press point, and a
///   diagonal comes out with length 1.
/// - Digital (1): on or off, not normalised (a diagonal is (1, 1)).
/// - Analog (2): the parts' actuations as they are.
class Vector2Composite {
public:
    enum class Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
    enum class Part { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr int kPartCount = 4;

    explicit Vector2Composite(Mode mode = Mode::DigitalNormalized) : _mode(mode) {}

    /// The part of that name, ignoring case; nothing for an unknown name.
    static std::optional<Part> PartFromName(std::string_view name);

    Mode GetMode() const { return _mode; }
    /// The vector for the parts' actuations, indexed by Part.
    Vec2 Evaluate(const float (&parts)[kPartCount]) const;

private:
    Mode _mode;
};

}  // namespace engine::input
