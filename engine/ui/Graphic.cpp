/*
 * Looks up a graphic's rectangle and canvas afresh at each call and multiplies out its final
 * colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first match, so with nested canvases the outermost one wins.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>())
            found = c;
    return found;
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a * ctx.alpha};
}

}  // namespace engine::ui
