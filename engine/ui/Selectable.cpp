#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SelectableFields(content::FieldVisitor& v) {
    v.Field("interactable", interactable);
    v.Field("targetGraphic", targetGraphic);
    v.Field("colors", colors);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    UpdateTint();
}

SelectionState Selectable::currentState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pointerDown && _pointerInside)
        return SelectionState::Pressed;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateTint() {
    if (!targetGraphic)
        targetGraphic = gameObject().GetComponent<Graphic>();
    if (!targetGraphic)
        return;
    Color c = colors.normalColor;
    switch (currentState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    float k = colors.colorMultiplier;
    targetGraphic->SetTint(
        {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), Clamp01(c.a * k)});
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    if (targetGraphic)
        targetGraphic->SetTint(Color::White());
}

void Selectable::OnLateFrame() {
    // Canvas groups above may have changed their mind since the last event.
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable())
        return;
    _pointerDown = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateTint();
}

}  // namespace engine::ui
