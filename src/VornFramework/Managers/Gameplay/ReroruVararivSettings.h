#pragma once
// The gameplay session's tuning, one data asset shared by the session's services.
#include "VornFramework/Managers/Gameplay/ScreenShakeSettings.h"
#include "engine/content/DataAsset.h"

namespace VornFramework::Managers::Gameplay {

class ReroruVararivSettings : public engine::content::DataAsset {
public:
    /// Editor: the screen shake's strength and cool-off.
    ScreenShakeSettings ScreenShake;

    void Fields(engine::content::FieldVisitor& v) override { v.Field("ScreenShake", ScreenShake); }
};

}  // namespace VornFramework::Managers::Gameplay
