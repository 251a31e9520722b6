/*
 * Ties a button's click to a paid action while the component is enabled. The click leads to
 * Perform, which either raises the success event or shakes the button; a new shake and a disable
 * both first bring the button back to zero rotation.
 */
#include "VornFramework/Gameplay/ActionableButton.h"

#include "VornFramework/Gameplay/Actionable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace VornFramework::Gameplay {

namespace {
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;
}  // namespace

void ActionableButton::Fields(engine::content::FieldVisitor& v) {
    v.Field("actionableButton", actionableButton);
    v.Field("actionableComponent", actionableComponent);
}

void ActionableButton::OnEnable() {
    if (!actionableComponent || !actionableButton)
        return;
    // Enabling twice without a disable in between would otherwise leave two listeners, and one
    // click would perform the action twice.
    actionableButton->onClick.RemoveListener(_listener);
    _listener = actionableButton->onClick.AddListener([this] { Perform(); });
}

void ActionableButton::OnDisable() {
    if (actionableComponent && actionableButton) {
        actionableButton->onClick.RemoveListener(_listener);
        _listener = 0;
    }
    // A shake cut off by the disable must not leave the button tilted.
    StopShaking();
}

void ActionableButton::Perform() {
    if (!actionableComponent)
        return;
    if (actionableComponent->PerformAction()) {
        OnActionPerformed.Invoke();
        return;
    }
    if (!actionableButton)
        return;
    // A click during a shake starts the next one from zero rotation, not from a half-turned angle.
    StopShaking();
    engine::tween::ShakeRotation(actionableButton->transform(), kShakeSeconds, kShakeStrength,
                                 kShakeVibrato, kShakeRandomness, true);
}

void ActionableButton::StopShaking() {
    if (!actionableButton)
        return;
    engine::tween::Kill(actionableButton->transform());
    actionableButton->transform().SetLocalEulerAngles({0, 0, 0});
}

}  // namespace VornFramework::Gameplay
