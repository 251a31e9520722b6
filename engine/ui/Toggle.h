#pragma once
// An on/off switch: a click flips it; `graphic` (the check mark) shows while it is on, and
// `onValueChanged` is told the new value whenever it changes (unless set without notifying).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown while the toggle is on.
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    void Fields(content::FieldVisitor& v);

    bool isOn() const { return _isOn; }
    /// Sets the value and, if it changed, tells the listeners.
    void SetIsOn(bool value);
    /// Sets the value without telling anyone.
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool _isOn = false;
};

}  // namespace engine::ui
