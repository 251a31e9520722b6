#pragma once
// The joystick's two pictures, as a data asset a scene's joystick names.
#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitor.h"

namespace engine::render {
class Sprite;
}

namespace VornFramework::Gameplay {

class JoystickArtData : public engine::content::DataAsset {
public:
    /// Editor: the ring the handle moves in.
    engine::render::Sprite* backgroundSprite = nullptr;
    /// Editor: the knob under the finger.
    engine::render::Sprite* handleSprite = nullptr;

    void Fields(engine::content::FieldVisitor& v) override;
};

}  // namespace VornFramework::Gameplay
