#include "Station/LevelUpCanvas.h"

#include "VornFramework/Gameplay/ActionableButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using VornFramework::Gameplay::ActionableButton;

void LevelUpCanvas::Fields(engine::content::FieldVisitor& v) {
    v.Field("deactivateAfterUse", deactivateAfterUse);
    v.Field("_levelUpButton", _levelUpButton);
}

void LevelUpCanvas::OnFirstFrame() {
    if (!deactivateAfterUse || !_levelUpButton)
        return;
    auto* binding = _levelUpButton->gameObject().GetComponent<ActionableButton>();
    if (binding && binding->actionableComponent) {
        _binding = binding;
        _subscription = binding->OnActionPerformed.Add([this] { HideButton(); });
    } else {
        _button = _levelUpButton;
        _subscription = _levelUpButton->onClick.AddListener([this] { HideButton(); });
    }
}

void LevelUpCanvas::OnDestroy() {
    if (ActionableButton* binding = _binding.get())
        binding->OnActionPerformed.Remove(_subscription);
    if (engine::ui::Button* button = _button.get())
        button->onClick.RemoveListener(_subscription);
}

void LevelUpCanvas::HideButton() {
    _levelUpButton->gameObject().SetActive(false);
}
