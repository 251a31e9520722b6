#include "VornFramework/Gameplay/Joystick/JoystickArtData.h"

#include "engine/render/Sprite.h"

namespace VornFramework::Gameplay {

void JoystickArtData::Fields(engine::content::FieldVisitor& v) {
    v.Field("backgroundSprite", backgroundSprite);
    v.Field("handleSprite", handleSprite);
}

}  // namespace VornFramework::Gameplay
