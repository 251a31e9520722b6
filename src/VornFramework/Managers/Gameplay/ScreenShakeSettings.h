#pragma once
// How a screen shake starts and how long it takes to die away.
#include "engine/content/FieldVisitor.h"

namespace VornFramework::Managers::Gameplay {

struct ScreenShakeSettings {
    /// The noise gain a shake starts at.
    float ShakeStrength = 2.5f;
    /// Seconds of game time the gain takes to fall to 0.
    float ShakeCoolOff = 0.5f;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("ShakeStrength", ShakeStrength);
        v.Field("ShakeCoolOff", ShakeCoolOff);
    }
};

}  // namespace VornFramework::Managers::Gameplay
