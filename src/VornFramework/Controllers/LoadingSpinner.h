#pragma once
// Turns the loading overlay's indicator round and round. It runs on unscaled time, so it
// keeps spinning while the game is paused.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace VornFramework::Controllers {

/// Placed on the indicator's object; turns it about z every frame while active.
class LoadingSpinner : public engine::Component {
public:
    /// Editor: degrees per second, clockwise when positive.
    float degreesPerSecond = 270.0f;

    void Fields(engine::content::FieldVisitor& v) { v.Field("degreesPerSecond", degreesPerSecond); }

protected:
    void OnFrame() override;
};

}  // namespace VornFramework::Controllers
