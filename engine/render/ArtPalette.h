#pragma once
// Colours and small helpers shared by the procedural art, so every picture of the game
// uses one palette and one outline.
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine::render::art {

inline constexpr Color kOutline = Color::Hex(0x1c2230);
inline constexpr Color kShadow{0, 0, 0, 0.32f};
inline constexpr Color kSkin = Color::Hex(0xf2c29b);
inline constexpr Color kGold = Color::Hex(0xf7b928);
inline constexpr Color kGoldLight = Color::Hex(0xffe37a);
inline constexpr Color kRuby = Color::Hex(0xe0313d);
inline constexpr Color kEmerald = Color::Hex(0x2fbf5a);
inline constexpr Color kSteel = Color::Hex(0x6b7480);
inline constexpr Color kSteelDark = Color::Hex(0x3d434c);
inline constexpr Color kWhite = Color::Hex(0xffffff);

inline Color Shade(Color c, float f) {
    return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a};
}
inline Color Tint(Color c, float towardsWhite) {
    return Color::Lerp(c, Color(1, 1, 1, c.a), towardsWhite);
}
/// A flat fill with the common dark outline.
inline Paint Fill(Color c, float outline = 3) {
    return Paint::Flat(c).Outlined(outline, kOutline);
}
/// A fill lit from above (lighter at the top) with the common outline.
inline Paint Lit(Color c, float outline = 3) {
    return Paint::Gradient(Shade(c, 0.82f), Tint(c, 0.18f)).Outlined(outline, kOutline);
}
/// The soft shadow every standing thing casts on the ground.
inline void GroundShadow(Painter& p, Vec2 centre, Vec2 radii) {
    p.SoftEllipse(centre, radii, kShadow, 0.6f);
}

}  // namespace engine::render::art
