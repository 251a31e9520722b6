/*
 * Sends pointer clicks and clicks from code through one check, so onClick runs only while the
 * button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Fields(content::FieldVisitor& v) {
    SelectableFields(v);
    v.Field("onClick", onClick.persistentCalls());
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine::ui
