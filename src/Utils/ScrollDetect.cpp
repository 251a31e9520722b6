/*
 * Relays the start and end of a drag to subscribers as two events, ignoring the pointer data.
 */
#include "Utils/ScrollDetect.h"

namespace Utils {

void ScrollDetect::OnBeginDrag(engine::ui::PointerEventData&) {
    if (OnScrollingBegun.HasSubscribers())
        OnScrollingBegun.Invoke();
}

void ScrollDetect::OnEndDrag(engine::ui::PointerEventData&) {
    if (OnScrollingEnded.HasSubscribers())
        OnScrollingEnded.Invoke();
}

}  // namespace Utils
