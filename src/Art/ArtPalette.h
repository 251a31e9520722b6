#pragma once
// Colours and small helpers shared by the procedural art, so every picture of the game
// uses one palette and one outline.
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace Art {

inline constexpr engine::Color kOutline = engine::Color::Hex(0x1c2230);
inline constexpr engine::Color kShadow{0, 0, 0, 0.32f};
inline constexpr engine::Color kSkin = engine::Color::Hex(0xf2c29b);
inline constexpr engine::Color kGold = engine::Color::Hex(0xf7b928);
inline constexpr engine::Color kGoldLight = engine::Color::Hex(0xffe37a);
inline constexpr engine::Color kRuby = engine::Color::Hex(0xe0313d);
inline constexpr engine::Color kEmerald = engine::Color::Hex(0x2fbf5a);
inline constexpr engine::Color kSteel = engine::Color::Hex(0x6b7480);
inline constexpr engine::Color kSteelDark = engine::Color::Hex(0x3d434c);
inline constexpr engine::Color kWhite = engine::Color::Hex(0xffffff);

inline engine::Color Shade(engine::Color c, float f) {
    return {engine::Clamp01(c.r * f), engine::Clamp01(c.g * f), engine::Clamp01(c.b * f), c.a};
}
inline engine::Color Tint(engine::Color c, float towardsWhite) {
    return engine::Color::Lerp(c, engine::Color(1, 1, 1, c.a), towardsWhite);
}
/// A flat fill with the common dark outline.
inline engine::render::Paint Fill(engine::Color c, float outline = 3) {
    return engine::render::Paint::Flat(c).Outlined(outline, kOutline);
}
/// A fill lit from above (lighter at the top) with the common outline.
inline engine::render::Paint Lit(engine::Color c, float outline = 3) {
    return engine::render::Paint::Gradient(Shade(c, 0.82f), Tint(c, 0.18f))
        .Outlined(outline, kOutline);
}
/// The soft shadow every standing thing casts on the ground.
inline void GroundShadow(engine::render::Painter& p, engine::Vec2 centre, engine::Vec2 radii) {
    p.SoftEllipse(centre, radii, kShadow, 0.6f);
}

}  // namespace Art
