#pragma once
// Wires the button on its object to a view manager: a click switches one view in (or out).
// The views sandbox scene is driven by these.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
}

namespace Core::ViewManager {
class UIView;
class ViewManager;
}  // namespace Core::ViewManager

namespace Core::View::Sandbox {

/// Needs a Button on the same object; without one, or without a manager or a view, it logs
/// a warning when enabled and does nothing.
class ViewSwitchButton : public engine::Component {
public:
    /// Editor: the manager that switches the view.
    ViewManager::ViewManager* viewManager = nullptr;
    /// Editor: the view whose class is switched.
    ViewManager::UIView* view = nullptr;
    /// Editor: true switches the view out instead of in.
    bool switchOut = false;
    /// Editor: true switches without animation.
    bool instantly = false;
    /// Editor: true also switches once on the first frame (the screen a scene opens with).
    bool switchOnFirstFrame = false;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("viewManager", viewManager);
        v.Field("view", view);
        v.Field("switchOut", switchOut);
        v.Field("instantly", instantly);
        v.Field("switchOnFirstFrame", switchOnFirstFrame);
    }

    /// What a click does.
    void Switch();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    engine::ui::Button* _button = nullptr;
    engine::Subscription _click;
};

}  // namespace Core::View::Sandbox
