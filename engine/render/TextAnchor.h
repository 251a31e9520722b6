#pragma once
// Where a block of text sits in its box: three rows by three columns.
#include "engine/content/FieldVisitor.h"

namespace engine::render {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
/// 0 bottom, 0.5 middle, 1 top.
inline float VerticalFraction(TextAnchor a) {
    return 1.0f - (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine::render

template <>
struct engine::content::EnumNames<engine::render::TextAnchor> {
    static constexpr bool defined = true;
    using A = engine::render::TextAnchor;
    static inline const std::vector<std::pair<A, const char*>> names = {
        {A::UpperLeft, "UpperLeft"},       {A::UpperCenter, "UpperCenter"},
        {A::UpperRight, "UpperRight"},     {A::MiddleLeft, "MiddleLeft"},
        {A::MiddleCenter, "MiddleCenter"}, {A::MiddleRight, "MiddleRight"},
        {A::LowerLeft, "LowerLeft"},       {A::LowerCenter, "LowerCenter"},
        {A::LowerRight, "LowerRight"},
    };
};
