#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::Fields(content::FieldVisitor& v) {
    SelectableFields(v);
    v.Field("isOn", _isOn);
    v.Field("graphic", graphic);
    v.Field("onValueChanged", onValueChanged.persistentCalls());
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value)
        return;
    _isOn = value;
    UpdateGraphic();
    if (notify)
        onValueChanged.Invoke(_isOn);
}

void Toggle::UpdateGraphic() {
    if (graphic)
        graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!_isOn);
}

}  // namespace engine::ui
