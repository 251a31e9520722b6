#pragma once
// The base of the controls (buttons, toggles, sliders): whether it reacts, its state under
// the pointer, and the tint that shows that state on its target graphic.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    /// The graphic that shows the state; the graphic on the same object when not set.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    /// Reads the fields every control has; subclasses call it from their Fields.
    void SelectableFields(content::FieldVisitor& v);

    /// Its own flag, and every canvas group above it interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState currentState() const;
    bool isPointerDown() const { return _pointerDown; }
    bool isPointerInside() const { return _pointerInside; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// Applies the current state's tint to the target graphic.
    void UpdateTint();

private:
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace engine::ui
