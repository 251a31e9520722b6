#pragma once
// A push button: a click on it (press and release on the button, no drag between) invokes
// `onClick` while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void Fields(content::FieldVisitor& v);

    /// Clicks the button from code (does nothing when it is not interactable or active).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
