/*
 * Works out normalised scroll positions and applies them at once or through a glide. An item's
 * centre is first converted to a point in content units, and FocusOnAxis then turns that point
 * into one value for each axis. The routines get their target the same way or use a fixed end,
 * then hand it to LerpToScrollPositionRoutine, which drives the view until it arrives or the view
 * is gone.
 */
#include "Utils/ScrollViewExtensions.h"

#include <algorithm>
#include <memory>

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace Utils {

namespace {

// Where `centre` (scaled content units from the content's near edge) puts the view along
// one axis, or `current` when that axis cannot move.
float FocusOnAxis(bool scrolls, float viewport, float content, float scale, float point,
                  float current) {
    const float scaled = content * scale;
    // Content no larger than the viewport leaves here, which also keeps the divisor below above
    // zero. Written as a negated test, it catches NaN sizes as well.
    if (!scrolls || !(viewport < scaled))
        return current;
    // With a viewport of 400, content of 1000 and scale 1, a point at 500 gives (500 - 200) / 600
    // = 0.5. A point at 100 gives a negative value that is clamped to 0, so the view stops at its
    // end with the point off centre.
    return std::clamp((point * scale - viewport * 0.5f) / (scaled - viewport), 0.0f, 1.0f);
}

}  // namespace

void ScrollViewExtensions::ScrollToTop(engine::ui::ScrollView& scrollView) {
    scrollView.SetNormalizedPosition({0, 1});
}

void ScrollViewExtensions::ScrollToBottom(engine::ui::ScrollView& scrollView) {
    scrollView.SetNormalizedPosition({0, 0});
}

engine::Vec2 ScrollViewExtensions::CalculateFocusedScrollPosition(
    engine::ui::ScrollView& scrollView, engine::Vec2 focusPoint) {
    engine::ui::RectTransform* content = scrollView.content;
    if (!content)
        return scrollView.normalizedPosition();
    // Comes before the sizes are read, since a pending layout change could otherwise leave them
    // out of date.
    content->UpdateLayout();
    const engine::Vec2 contentSize = content->size();
    const engine::Rect parent = content->ParentRect();
    const engine::Vec2 viewport{parent.width, parent.height};
    // The viewport is measured in the parent's units and the content in its own, so the two can be
    // compared only after applying this scale.
    const engine::Vec3 scale = content->transform().localScale();

    engine::Vec2 position = scrollView.normalizedPosition();
    position.x = FocusOnAxis(scrollView.horizontal, viewport.x, contentSize.x, scale.x,
                             focusPoint.x, position.x);
    position.y = FocusOnAxis(scrollView.vertical, viewport.y, contentSize.y, scale.y, focusPoint.y,
                             position.y);
    return position;
}

engine::Vec2 ScrollViewExtensions::CalculateFocusedScrollPosition(
    engine::ui::ScrollView& scrollView, engine::ui::RectTransform& item,
    std::optional<engine::Vec2> offset) {
    engine::ui::RectTransform* content = scrollView.content;
    if (!content)
        return scrollView.normalizedPosition();
    // Laying out the item lays out everything above it, the content included.
    item.UpdateLayout();
    const engine::Vec2 centre = item.rect().Center();
    // Going through world space accounts for every transform between the item and the content, so
    // the item need not be a direct child.
    const engine::Vec3 world = item.transform().TransformPoint({centre.x, centre.y, 0});
    const engine::Vec3 local = content->transform().InverseTransformPoint(world);
    // For content 1000 wide with a pivot of 0.5, an item centred at local x = -300 lies at -300 +
    // 500 = 200 from the left edge.
    const engine::Vec2 size = content->size();
    // The content's local origin is its pivot; measure from its bottom-left corner instead.
    engine::Vec2 point{local.x + size.x * content->pivot.x, local.y + size.y * content->pivot.y};
    // Added before the scale is applied: at scale 2 an offset of 10 shifts the target by 20
    // viewport units. The later clamp still holds the result to the ends.
    if (offset)
        point += *offset;
    return CalculateFocusedScrollPosition(scrollView, point);
}

void ScrollViewExtensions::FocusAtPoint(engine::ui::ScrollView& scrollView,
                                        engine::Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewExtensions::FocusOnItem(engine::ui::ScrollView& scrollView,
                                       engine::ui::RectTransform& item,
                                       std::optional<engine::Vec2> offset) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item, offset));
}

engine::async::Routine ScrollViewExtensions::ScrollToTopRoutine(engine::ui::ScrollView& scrollView,
                                                                float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, {0, 1}, speed);
}

engine::async::Routine ScrollViewExtensions::ScrollToBottomRoutine(
    engine::ui::ScrollView& scrollView, float speed) {
    co_await LerpToScrollPositionRoutine(scrollView, {0, 0}, speed);
}

engine::async::Routine ScrollViewExtensions::FocusAtPointRoutine(engine::ui::ScrollView& scrollView,
                                                                 engine::Vec2 focusPoint,
                                                                 float speed) {
    co_await LerpToScrollPositionRoutine(
        scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

engine::async::Routine ScrollViewExtensions::FocusOnItemRoutine(engine::ui::ScrollView& scrollView,
                                                                engine::ui::RectTransform& item,
                                                                float speed) {
    // The item is needed only to work out the target, so moving it during the glide does not
    // change where the glide ends.
    co_await LerpToScrollPositionRoutine(scrollView,
                                         CalculateFocusedScrollPosition(scrollView, item), speed);
}

engine::async::Routine ScrollViewExtensions::FocusOnItemRoutine(engine::ui::ScrollView& scrollView,
                                                                engine::ui::RectTransform& item,
                                                                engine::Vec2 offset, float speed) {
    co_await LerpToScrollPositionRoutine(
        scrollView, CalculateFocusedScrollPosition(scrollView, item, offset), speed);
}

engine::async::Routine ScrollViewExtensions::LerpToScrollPositionRoutine(
    engine::ui::ScrollView& scrollView, engine::Vec2 targetNormalizedPos, float speed) {
    const engine::Vec2 initial = scrollView.normalizedPosition();
    // The limit applies to the squared length, so a distance below 0.00001 counts as already
    // there.
    if ((targetNormalizedPos - initial).SqrLength() < 1e-10f)
        co_return;
    // A glide without a positive speed would never arrive; go there at once instead.
    if (!(speed > 0)) {
        engine::log::Warning("Scroll glide on " + scrollView.gameObject().name() +
                             " has no positive speed; jumping to its target");
        scrollView.SetNormalizedPosition(targetNormalizedPos);
        co_return;
    }
    // The routine may run on another object than the scroll view; stop if the view goes.
    const engine::WeakRef<engine::ui::ScrollView> view = &scrollView;
    auto viewGone = [&view] { return !view; };
    const engine::Vec2 change = targetNormalizedPos - initial;
    float t = 0;
    for (;;) {
        // Quadratic ease-out: t = 0.5 gives 1 - 0.25 = 0.75, so three quarters of the way is
        // covered in half the time. On the first pass t is 0, which writes the initial position
        // again before any waiting.
        const float eased = 1 - (1 - t) * (1 - t);
        // The glide owns the position while it runs: a flick still under way would fight it.
        scrollView.StopMovement();
        scrollView.SetNormalizedPosition(initial + change * eased);
        co_await engine::async::NextFrame();
        // The view may have been destroyed during the wait, so this check must come before
        // scrollView is used again.
        if (viewGone())
            co_return;
        // At speed 2 and 0.02 s a frame, t grows by 0.04 a frame and the glide takes about 25
        // frames.
        t += speed * scrollView.Time().unscaledDeltaTime;
        // Past 1 the easing curve would turn back, with t = 1.5 giving 0.75 again, so the last
        // step sets the target directly instead of using the curve.
        if (t >= 1) {
            scrollView.StopMovement();
            scrollView.SetNormalizedPosition(targetNormalizedPos);
            co_return;
        }
    }
}

}  // namespace Utils
