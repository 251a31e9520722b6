/*
 * Switches the overlay's own object on and off; repeating a call leaves it in the same state.
 */
#include "VornFramework/Controllers/LoadingOverlayController.h"

#include "engine/core/GameObject.h"

namespace VornFramework::Controllers {

void LoadingOverlayController::Show() {
    gameObject().SetActive(true);
}

void LoadingOverlayController::Hide() {
    gameObject().SetActive(false);
}

}  // namespace VornFramework::Controllers
