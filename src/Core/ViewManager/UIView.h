#pragma once
// A screen or panel of the interface. It owns a small state machine (showing, shown,
// hiding, hidden), switches its scene object on while it is on screen and off once hidden,
// and plays optional show and hide animation sequences. Concrete screens derive from it and
// override the hooks they need; a ViewManager above them switches them in and out.
#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace Core::View {
class UIAnimationSequence;
}

namespace Core::ViewManager {

class UIView : public engine::Component {
public:
    enum class State { Showing = 0, Shown = 1, Hiding = 2, Hidden = 3 };

    /// Editor: a pop-up is shown on top of the other views and does not replace the main one.
    bool isPopup = false;
    /// Editor: played when the view is displayed; may be empty.
    View::UIAnimationSequence* displaySequence = nullptr;
    /// Editor: played when the view is hidden; may be empty or the display sequence itself.
    View::UIAnimationSequence* hideSequence = nullptr;

    ~UIView() override = 0;

    /// Reads the fields every view has. A view class with fields of its own calls it from
    /// its own Fields.
    void Fields(engine::content::FieldVisitor& v);

    bool IsPopup() const { return isPopup; }
    State state() const { return _state; }

    /// Called by the view manager when it is created: the Initialize hook, then the view is
    /// Hidden and its object inactive.
    void Setup();
    /// Activates the view and plays its display sequence; Shown when that ends (at once
    /// without one). Nothing while Showing or Shown. Breaks off a running hide.
    void Display();
    /// Shows the view in its displayed look at once; nothing when Shown. A running display
    /// sequence is completed; a running hide is broken off.
    void DisplayInstantly();
    /// Plays the hide sequence; Hidden, with the object inactive, when that ends (at once
    /// without one). Nothing while Hiding or Hidden. Breaks off a running display.
    void Hide();
    /// Hides the view at once; nothing when Hidden. A running hide sequence is completed; a
    /// running display is broken off.
    void HideInstantly();

protected:
    // Hooks, called in the order the view goes through them; they do nothing here.

    /// From Setup, before the view is hidden.
    virtual void Initialize() {}
    /// The object is active and no animation has started yet.
    virtual void BeforeDisplay() {}
    /// The view has become Shown.
    virtual void AfterDisplay() {}
    /// The view has become Hiding; the object is still active.
    virtual void BeforeHide() {}
    /// The view has become Hidden; the object is still active and is deactivated next.
    virtual void AfterHide() {}

private:
    void StartDisplay();
    void EndDisplay();
    void StartHide();
    void EndHide();
    void CompleteDisplaySequence() { CompleteSequence(displaySequence); }
    void CompleteHideSequence() { CompleteSequence(hideSequence); }
    static void CompleteSequence(View::UIAnimationSequence* sequence);
    static void StopSequence(View::UIAnimationSequence* sequence);
    // The completion action of a step's sequence: ends that step, and only that step.
    std::function<void()> EndAction(State step);

    State _state = State::Hidden;
};

}  // namespace Core::ViewManager
