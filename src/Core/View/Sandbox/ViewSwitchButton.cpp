/*
 * Finds the button beside it when enabled, listens for clicks until disabled, and turns each click
 * into a call on the view manager, keyed by the view's runtime class.
 */
#include "Core/View/Sandbox/ViewSwitchButton.h"

#include <typeindex>

#include "Core/ViewManager/UIView.h"
#include "Core/ViewManager/ViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Core::View::Sandbox {

void ViewSwitchButton::OnEnable() {
    _button = gameObject().GetComponent<engine::ui::Button>();
    if (!_button || !viewManager || !view) {
        engine::log::Warning("[{0}] ViewSwitchButton needs a Button, a viewManager and a view",
                             gameObject().name());
        return;
    }
    _click = _button->onClick.AddListener([this] { Switch(); });
}

void ViewSwitchButton::OnDisable() {
    if (_button)
        _button->onClick.RemoveListener(_click);
    _button = nullptr;
}

void ViewSwitchButton::OnFirstFrame() {
    // Not on creation: the manager above may not have set its views up yet.
    if (switchOnFirstFrame)
        Switch();
}

void ViewSwitchButton::Switch() {
    // Checked again because the first frame and the registered "Switch" operation get here without
    // depending on the check in OnEnable.
    if (!viewManager || !view)
        return;
    // Dereferencing gives the object's own class, such as SandboxPopupView, rather than UIView.
    std::type_index type(typeid(*view));
    if (switchOut)
        viewManager->SwitchOutView(type, instantly);
    else
        viewManager->SwitchInView(type, instantly);
}

}  // namespace Core::View::Sandbox
