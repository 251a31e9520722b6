#pragma once
// The full-screen panel shown while a scene loads. Showing and hiding switch its object on
// and off.
#include "engine/core/Component.h"

namespace VornFramework::Controllers {

/// Placed on the overlay's object in the start scene.
class LoadingOverlayController : public engine::Component {
public:
    /// Activates the overlay's object.
    void Show();
    /// Deactivates the overlay's object.
    void Hide();
    /// The overlay shows no progress bar; a load's progress changes nothing on it.
    void UpdateProgress(float) {}
};

}  // namespace VornFramework::Controllers
