#pragma once
// The parts the animated rigs are posed from: body, head, arm and leg for the player, the
// walker and the brute ("Art/PlayerBody", "Art/ZombieHead", "Art/ZombieBruteArm", ...), the
// car's body in four paints ("Art/CarBody" red, "Art/CarBodyBlue", "Art/CarBodyYellow",
// "Art/CarBodyGreen") and its wheel ("Art/CarWheel"), and the flame's core and glow
// ("Art/FlameCore", "Art/FlameGlow"). Each part's pivot is its joint: a limb turns about its
// shoulder or hip, the head about its neck, the body about its hips.
#include "engine/core/Math.h"

namespace engine::render {
class SpriteCatalogue;
class Painter;
}  // namespace engine::render

namespace Art {

class RigArt {
public:
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
    /// Eyes, mouth and hair (or cap) on a head of radius 25 * `scale` texels at `head`.
    static void PaintFace(engine::render::Painter& p, engine::Vec2 head, float scale,
                          engine::Color skin, engine::Color eyes, bool zombie);
};

}  // namespace Art
