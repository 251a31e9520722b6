#pragma once
// Binding the session's actions to the gameplay screens' buttons: each bind replaces the
// button's earlier run-time listeners, so binding again before every display never stacks
// them. Listeners wired in the content file stay.
#include <functional>

#include "engine/ui/Button.h"

namespace VornFramework::Controllers::Gameplay {

/// Removes every run-time listener of `button`, then makes a click call `onClick` (when
/// given). Nothing without a button.
inline void RebindClick(engine::ui::Button* button, std::function<void()> onClick) {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    if (onClick)
        button->onClick.AddListener(std::move(onClick));
}

/// Removes every run-time listener of `button`; nothing without a button.
inline void UnbindClick(engine::ui::Button* button) {
    if (button)
        button->onClick.RemoveAllListeners();
}

}  // namespace VornFramework::Controllers::Gameplay
