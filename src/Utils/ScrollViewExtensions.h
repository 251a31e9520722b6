#pragma once
// Moves a scroll view to its ends, to a point or to an item of its content, at once or in a
// short glide. The glides are timed routines on unscaled time (they run while the game is
// paused); start them on an object that lives as long as the scroll view, usually its own:
//
//   StartRoutine(scrollView, ScrollViewExtensions::FocusOnItemRoutine(scrollView, item, 2));
//
// The normalised position is (0, 0) at the bottom-left end and (1, 1) at the top-right. The
// viewport is the content's parent rectangle; focus points are in the content's own units,
// measured from its bottom-left corner.
#include <optional>

#include "engine/async/Routine.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace Utils {

class ScrollViewExtensions {
public:
    /// Normalised position (0, 1) at once.
    static void ScrollToTop(engine::ui::ScrollView& scrollView);
    /// Normalised position (0, 0) at once.
    static void ScrollToBottom(engine::ui::ScrollView& scrollView);

    /// The normalised position that centres `focusPoint` in the viewport. An axis that does
    /// not scroll, or whose content fits in the viewport, keeps its current value; every
    /// value is within [0, 1].
    static engine::Vec2 CalculateFocusedScrollPosition(engine::ui::ScrollView& scrollView,
                                                       engine::Vec2 focusPoint);
    /// The same for the centre of `item` (a rectangle inside the content), moved by `offset`
    /// (content units) when given.
    static engine::Vec2 CalculateFocusedScrollPosition(
        engine::ui::ScrollView& scrollView, engine::ui::RectTransform& item,
        std::optional<engine::Vec2> offset = std::nullopt);

    /// Centres `focusPoint` at once.
    static void FocusAtPoint(engine::ui::ScrollView& scrollView, engine::Vec2 focusPoint);
    /// Centres `item` (moved by `offset`) at once.
    static void FocusOnItem(engine::ui::ScrollView& scrollView, engine::ui::RectTransform& item,
                            std::optional<engine::Vec2> offset = std::nullopt);

    /// Glides to the top; `speed` is passes a second (2 takes half a second).
    static engine::async::Routine ScrollToTopRoutine(engine::ui::ScrollView& scrollView,
                                                     float speed);
    /// Glides to the bottom.
    static engine::async::Routine ScrollToBottomRoutine(engine::ui::ScrollView& scrollView,
                                                        float speed);
    /// Glides to centre `focusPoint`; the target is worked out once, when the glide starts.
    static engine::async::Routine FocusAtPointRoutine(engine::ui::ScrollView& scrollView,
                                                      engine::Vec2 focusPoint, float speed);
    /// Glides to centre `item`; the target is worked out once, when the glide starts.
    static engine::async::Routine FocusOnItemRoutine(engine::ui::ScrollView& scrollView,
                                                     engine::ui::RectTransform& item, float speed);
    /// The same, moved by `offset`.
    static engine::async::Routine FocusOnItemRoutine(engine::ui::ScrollView& scrollView,
                                                     engine::ui::RectTransform& item,
                                                     engine::Vec2 offset, float speed);

private:
    /// Eases out from the current position to `targetNormalizedPos`, one step a frame, and
    /// ends on the target exactly; ends at once when the view is already there.
    static engine::async::Routine LerpToScrollPositionRoutine(engine::ui::ScrollView& scrollView,
                                                              engine::Vec2 targetNormalizedPos,
                                                              float speed);
};

}  // namespace Utils
