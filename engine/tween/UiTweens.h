#pragma once
// Tweens of UI elements: the anchored position of a rectangle (whole or one axis), the
// alpha and colour of a graphic (image, text), an image's fill and a canvas group's alpha.
// Each is owned by the element's object and made on the component as its target, so
// Kill(component) stops them. Rotation and scale of an element are its transform's: see
// TransformTweens.h. Interface animations usually run unscaled: add SetUnscaled().
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

namespace ui_detail {

template <class C, class T, class Get, class Set>
Tween Make(C& c, T to, float duration, Get get, Set set) {
    TweenManager* m = TweenManager::For(c.gameObject());
    if (!m)
        return {};
    C* p = &c;
    return m->To(&c.gameObject(), p, std::function<T()>([p, get] { return get(*p); }),
                 std::function<void(T)>([p, set](T v) { set(*p, v); }), to, duration);
}

}  // namespace ui_detail

/// The anchored position of a rectangle.
inline Tween AnchorPos(ui::RectTransform& r, Vec2 to, float duration) {
    return ui_detail::Make(
        r, to, duration, [](ui::RectTransform& x) { return x.anchoredPosition; },
        [](ui::RectTransform& x, Vec2 v) { x.anchoredPosition = v; });
}
inline Tween AnchorPosX(ui::RectTransform& r, float to, float duration) {
    return ui_detail::Make(
        r, to, duration, [](ui::RectTransform& x) { return x.anchoredPosition.x; },
        [](ui::RectTransform& x, float v) { x.anchoredPosition.x = v; });
}
inline Tween AnchorPosY(ui::RectTransform& r, float to, float duration) {
    return ui_detail::Make(
        r, to, duration, [](ui::RectTransform& x) { return x.anchoredPosition.y; },
        [](ui::RectTransform& x, float v) { x.anchoredPosition.y = v; });
}

/// The alpha of a graphic's colour.
inline Tween Fade(ui::Graphic& g, float to, float duration) {
    return ui_detail::Make(
        g, to, duration, [](ui::Graphic& x) { return x.color.a; },
        [](ui::Graphic& x, float a) { x.SetAlpha(a); });
}
/// A graphic's whole colour.
inline Tween ColorTo(ui::Graphic& g, Color to, float duration) {
    return ui_detail::Make(
        g, to, duration, [](ui::Graphic& x) { return x.color; },
        [](ui::Graphic& x, Color c) { x.color = c; });
}
/// An image's fill amount (kept within 0 and 1).
inline Tween FillAmount(ui::Image& image, float to, float duration) {
    return ui_detail::Make(
        image, to, duration, [](ui::Image& x) { return x.fillAmount; },
        [](ui::Image& x, float v) { x.SetFillAmount(v); });
}
/// A canvas group's alpha.
inline Tween Fade(ui::CanvasGroup& group, float to, float duration) {
    return ui_detail::Make(
        group, to, duration, [](ui::CanvasGroup& x) { return x.alpha; },
        [](ui::CanvasGroup& x, float a) { x.alpha = a; });
}

/// Kills the tweens made on a UI component.
inline int Kill(Component& element, bool complete = false) {
    TweenManager* m = TweenManager::Find(element.gameObject().runtime());
    return m ? m->Kill(&element, complete) : 0;
}

}  // namespace engine::tween
