#pragma once
// Remembers, for the click sound of an interactive control, whether the control could be
// used when the pointer went down on it.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
class Selectable;
}

namespace Core::Managers::Audio::UI {

/// Sits beside a control (button, toggle, slider) and records at every press whether that
/// control was interactable. Nothing plays a sound from it yet.
class SelectableSoundEffectBehaviour : public engine::Component,
                                       public engine::ui::IPointerDownHandler {
public:
    /// Event system hook: a press on the control.
    void OnPointerDown(engine::ui::PointerEventData& data) override;

    /// Whether the control was interactable at the last press (false before any, or when the
    /// object has no control).
    bool WasInteractable() const { return _wasInteractable; }

protected:
    void OnCreate() override;

private:
    engine::ui::Selectable* _selectable = nullptr;
    bool _wasInteractable = false;
};

}  // namespace Core::Managers::Audio::UI
