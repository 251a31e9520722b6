#include "Core/Input/BaseInputActions.h"

#include <algorithm>

#include "Core/Input/IBaseInputActions.h"
#include "Core/Input/InputActions.h"

namespace Core::Input {

using engine::input::InputAction;

InputAction& BaseInputActions::Navigate() const {
    return *m_Wrapper->m_BaseInput_Navigate;
}
InputAction& BaseInputActions::PrimaryPosition() const {
    return *m_Wrapper->m_BaseInput_PrimaryPosition;
}
InputAction& BaseInputActions::Submit() const {
    return *m_Wrapper->m_BaseInput_Submit;
}
InputAction& BaseInputActions::Cancel() const {
    return *m_Wrapper->m_BaseInput_Cancel;
}
InputAction& BaseInputActions::Point() const {
    return *m_Wrapper->m_BaseInput_Point;
}
InputAction& BaseInputActions::Click() const {
    return *m_Wrapper->m_BaseInput_Click;
}
InputAction& BaseInputActions::PrimaryContact() const {
    return *m_Wrapper->m_BaseInput_PrimaryContact;
}
InputAction& BaseInputActions::ScrollWheel() const {
    return *m_Wrapper->m_BaseInput_ScrollWheel;
}
InputAction& BaseInputActions::MiddleClick() const {
    return *m_Wrapper->m_BaseInput_MiddleClick;
}
InputAction& BaseInputActions::RightClick() const {
    return *m_Wrapper->m_BaseInput_RightClick;
}
InputAction& BaseInputActions::TrackedDevicePosition() const {
    return *m_Wrapper->m_BaseInput_TrackedDevicePosition;
}
InputAction& BaseInputActions::TrackedDeviceOrientation() const {
    return *m_Wrapper->m_BaseInput_TrackedDeviceOrientation;
}

engine::input::InputActionMap& BaseInputActions::Get() const {
    return *m_Wrapper->m_BaseInput;
}

void BaseInputActions::Enable() const {
    Get().Enable();
}

void BaseInputActions::Disable() const {
    Get().Disable();
}

bool BaseInputActions::enabled() const {
    return Get().IsEnabled();
}

void BaseInputActions::AddCallbacks(IBaseInputActions* instance) const {
    if (!instance)
        return;
    auto& receivers = m_Wrapper->m_BaseInputActionsCallbackInterfaces;
    if (std::any_of(receivers.begin(), receivers.end(),
                    [instance](const auto& r) { return r.instance == instance; }))
        return;
    m_Wrapper->RegisterCallbacks(*instance);
}

void BaseInputActions::RemoveCallbacks(IBaseInputActions* instance) const {
    auto& receivers = m_Wrapper->m_BaseInputActionsCallbackInterfaces;
    auto it = std::find_if(receivers.begin(), receivers.end(),
                           [instance](const auto& r) { return r.instance == instance; });
    if (it == receivers.end())
        return;
    m_Wrapper->UnregisterCallbacks(*it);
    receivers.erase(it);
}

void BaseInputActions::SetCallbacks(IBaseInputActions* instance) const {
    auto& receivers = m_Wrapper->m_BaseInputActionsCallbackInterfaces;
    for (const auto& receiver : receivers) m_Wrapper->UnregisterCallbacks(receiver);
    receivers.clear();
    AddCallbacks(instance);
}

}  // namespace Core::Input
