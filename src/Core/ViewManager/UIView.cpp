#include "Core/ViewManager/UIView.h"

#include "Core/View/UIAnimationSequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

namespace Core::ViewManager {

UIView::~UIView() = default;

void UIView::Fields(engine::content::FieldVisitor& v) {
    v.Field("isPopup", isPopup);
    v.Field("displaySequence", displaySequence);
    v.Field("hideSequence", hideSequence);
}

void UIView::Setup() {
    Initialize();
    _state = State::Hidden;
    gameObject().SetActive(false);
}

// A step that breaks off another stops the other's sequence, even when it is a different
// component from the one about to play: left running, it would keep moving the screen
// against the new animation and, at its end, finish the step it belonged to (a hidden
// screen would turn Shown again).

void UIView::Display() {
    if (_state == State::Showing || _state == State::Shown)
        return;
    if (_state == State::Hiding)
        StopSequence(hideSequence);
    StartDisplay();
    if (displaySequence)
        displaySequence->Show(EndAction(State::Showing));
    else
        EndDisplay();
}

void UIView::DisplayInstantly() {
    switch (_state) {
        case State::Shown:
            return;
        case State::Showing:
            CompleteDisplaySequence();
            // The sequence may have been stopped from outside; the view must not stay
            // Showing for ever.
            if (_state == State::Showing)
                EndDisplay();
            return;
        case State::Hiding:
            StopSequence(hideSequence);
            [[fallthrough]];
        case State::Hidden:
            StartDisplay();
            // Played and completed at once, the display sequence leaves every animated value
            // at its shown end: a screen faded out earlier comes back opaque, not invisible.
            if (displaySequence) {
                displaySequence->Show(EndAction(State::Showing));
                displaySequence->Complete();
            }
            if (_state == State::Showing)
                EndDisplay();
            return;
    }
}

void UIView::Hide() {
    if (_state == State::Hiding || _state == State::Hidden)
        return;
    if (_state == State::Showing)
        StopSequence(displaySequence);
    StartHide();
    if (hideSequence)
        hideSequence->Hide(EndAction(State::Hiding));
    else
        EndHide();
}

void UIView::HideInstantly() {
    switch (_state) {
        case State::Hidden:
            return;
        case State::Hiding:
            CompleteHideSequence();
            if (_state == State::Hiding)
                EndHide();
            return;
        case State::Showing:
            StopSequence(displaySequence);
            [[fallthrough]];
        case State::Shown:
            StartHide();
            EndHide();
            return;
    }
}

void UIView::StartDisplay() {
    gameObject().SetActive(true);
    _state = State::Showing;
    BeforeDisplay();
}

void UIView::EndDisplay() {
    _state = State::Shown;
    AfterDisplay();
}

void UIView::StartHide() {
    _state = State::Hiding;
    BeforeHide();
}

void UIView::EndHide() {
    _state = State::Hidden;
    AfterHide();
    gameObject().SetActive(false);
}

void UIView::CompleteSequence(View::UIAnimationSequence* sequence) {
    if (sequence)
        sequence->Complete();
}

void UIView::StopSequence(View::UIAnimationSequence* sequence) {
    if (sequence)
        sequence->Stop();
}

std::function<void()> UIView::EndAction(State step) {
    // The sequence may live on another object than the view; it must not reach a view that
    // is gone, nor end a step the view has already left.
    return [this, step, self = engine::WeakRef<UIView>(this)] {
        if (!self || _state != step)
            return;
        if (step == State::Showing)
            EndDisplay();
        else
            EndHide();
    };
}

}  // namespace Core::ViewManager
