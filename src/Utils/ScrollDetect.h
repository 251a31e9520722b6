#pragma once
// Tells when the user starts and stops dragging a scroll view.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Utils {

/// Placed beside a scroll view (on the object that takes its drags). It takes only the
/// beginning and end of a drag, so it never steals the drag from the scroll view.
class ScrollDetect : public engine::Component,
                     public engine::ui::IBeginDragHandler,
                     public engine::ui::IEndDragHandler {
public:
    /// Raised when a drag begins on this object.
    engine::Event<> OnScrollingBegun;
    /// Raised when that drag ends.
    engine::Event<> OnScrollingEnded;

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
};

}  // namespace Utils
