#pragma once
// Binding actions to the screens' buttons and sliders: each bind replaces the control's
// earlier run-time listeners, so binding again before every display never stacks them.
// Listeners wired in the content file stay.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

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

/// Shows `value` on `slider` without a change event, then makes every later change go to
/// `onChange` alone. Nothing without a slider.
inline void RebindSlider(engine::ui::Slider* slider, float value,
                         std::function<void(float)> onChange) {
    if (!slider)
        return;
    slider->SetValueWithoutNotify(value);
    slider->onValueChanged.RemoveAllListeners();
    slider->onValueChanged.AddListener(std::move(onChange));
}

/// Removes every run-time listener of `slider`; nothing without a slider.
inline void UnbindSlider(engine::ui::Slider* slider) {
    if (slider)
        slider->onValueChanged.RemoveAllListeners();
}

}  // namespace VornFramework::Controllers::Gameplay
