#pragma once
// Binds a UI button to an Actionable: a click performs the action, and a refused action
// shakes the button.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
}

namespace VornFramework::Gameplay {

class Actionable;

class ActionableButton : public engine::Component {
public:
    /// Editor: the button, and what it performs (may be empty: then the button does nothing).
    engine::ui::Button* actionableButton = nullptr;
    Actionable* actionableComponent = nullptr;
    /// Raised after a click whose action was performed.
    engine::Event<> OnActionPerformed;

    void Fields(engine::content::FieldVisitor& v);

    /// What a click does: performs the action, or shakes the button when it is refused.
    void Perform();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopShaking();

    // Only this binding's own listener is taken off again: others on the button stay.
    engine::Subscription _listener = 0;
};

}  // namespace VornFramework::Gameplay
