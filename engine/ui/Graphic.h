#pragma once
// The base of everything a canvas draws (images, text). A graphic has a colour and may be a
// target for pointer input; a selectable control tints it to show its state.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether pointers can hit it.
    bool raycastTarget = true;
    /// Lets a press through to the world under it: where a world-space element or a world
    /// object that handles pointer presses lies beneath, the press goes there; elsewhere it is
    /// hit as usual. For a catch-all area over the play field, such as a joystick's.
    bool yieldsToWorld = false;

    /// Reads the fields every graphic has; subclasses call it from their Fields.
    void GraphicFields(content::FieldVisitor& v) {
        v.Field("color", color);
        v.Field("raycastTarget", raycastTarget);
        v.Field("yieldsToWorld", yieldsToWorld);
    }

    /// The tint a control applies over `color` (white: none).
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Only the alpha of `color` changes (fades).
    void SetAlpha(float alpha) { color.a = alpha; }

    RectTransform* rectTransform() const;
    /// The root canvas it is drawn by, or null.
    Canvas* canvas() const;

    /// `color` x tint x the groups' alpha: what is actually drawn.
    Color DrawColor(const UiDrawContext& context) const;

    /// Draws into `rect` (the element's local rectangle) during the canvas's draw pass.
    virtual void DrawGraphic(UiDrawContext& context, const Rect& rect) = 0;

private:
    Color _tint = Color::White();
};

}  // namespace engine::ui
