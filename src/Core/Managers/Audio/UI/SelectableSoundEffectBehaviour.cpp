/*
 * Finds the control on its own object once, at creation, then copies that control's interactable
 * state at each press; with no control, presses change nothing.
 */
#include "Core/Managers/Audio/UI/SelectableSoundEffectBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Core::Managers::Audio::UI {

void SelectableSoundEffectBehaviour::OnCreate() {
    _selectable = gameObject().GetComponent<engine::ui::Selectable>();
}

void SelectableSoundEffectBehaviour::OnPointerDown(engine::ui::PointerEventData&) {
    if (_selectable)
        _wasInteractable = _selectable->IsInteractable();
}

}  // namespace Core::Managers::Audio::UI
