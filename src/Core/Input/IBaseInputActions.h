#pragma once
// The receiver of every action of the "BaseInput" map: one operation per action.
#include "engine/input/CallbackContext.h"

namespace Core::Input {

/// Implemented by whoever wants all of the map's callbacks at once; registered with
/// BaseInputActions::AddCallbacks or SetCallbacks. Each operation is called for the
/// started, performed and canceled phases of its action, during the input update.
class IBaseInputActions {
public:
    virtual ~IBaseInputActions() = default;

    virtual void OnNavigate(const engine::input::CallbackContext& context) = 0;
    virtual void OnPrimaryPosition(const engine::input::CallbackContext& context) = 0;
    virtual void OnSubmit(const engine::input::CallbackContext& context) = 0;
    virtual void OnCancel(const engine::input::CallbackContext& context) = 0;
    virtual void OnPoint(const engine::input::CallbackContext& context) = 0;
    virtual void OnClick(const engine::input::CallbackContext& context) = 0;
    virtual void OnPrimaryContact(const engine::input::CallbackContext& context) = 0;
    virtual void OnScrollWheel(const engine::input::CallbackContext& context) = 0;
    virtual void OnMiddleClick(const engine::input::CallbackContext& context) = 0;
    virtual void OnRightClick(const engine::input::CallbackContext& context) = 0;
    virtual void OnTrackedDevicePosition(const engine::input::CallbackContext& context) = 0;
    virtual void OnTrackedDeviceOrientation(const engine::input::CallbackContext& context) = 0;
};

}  // namespace Core::Input
