#pragma once
// A level-up button that can be used once: with `deactivateAfterUse` it disappears after the
// first click that bought something. A refused click (too little money) leaves it there.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace engine::ui {
class Button;
}
namespace VornFramework::Gameplay {
class ActionableButton;
}

class LevelUpCanvas : public engine::Component {
public:
    bool deactivateAfterUse = false;

    void Fields(engine::content::FieldVisitor& v);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HideButton();

    engine::ui::Button* _levelUpButton = nullptr;
    // The binding whose successful clicks hide the button; a button bound to nothing hides
    // after any click.
    engine::WeakRef<VornFramework::Gameplay::ActionableButton> _binding;
    engine::WeakRef<engine::ui::Button> _button;
    engine::Subscription _subscription = 0;
};
