#include "Core/Input/InputManager.h"

#include <exception>

#include "Core/Input/IPointerOverUI.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace Core::Input {

using engine::input::CallbackContext;

void InputManager::Construct(engine::input::InputSystem& inputSystem,
                             engine::content::AssetDatabase& assets,
                             engine::di::Container& container) {
    _inputSystem = &inputSystem;
    _assets = &assets;
    _pointerOverUI = container.TryResolve<IPointerOverUI>();
}

void InputManager::OnCreate() {
    if (!_inputSystem || !_assets) {
        engine::log::Error("InputManager was created without its input system; no touch input");
        return;
    }
    try {
        _inputActions = std::make_unique<InputActions>(*_inputSystem, *_assets);
    } catch (const std::exception& e) {
        // A broken definition costs the game its touch events, not its run.
        engine::log::Error("InputManager: cannot build the input actions: {0}", e.what());
        return;
    }
    _inputActions->Enable();
}

void InputManager::OnEnable() {
    if (!_inputActions)
        return;
    auto& contact = _inputActions->BaseInput().PrimaryContact();
    _startedToken =
        contact.started.Subscribe([this](const CallbackContext& c) { OnPrimaryContactStarted(c); });
    _canceledToken = contact.canceled.Subscribe(
        [this](const CallbackContext& c) { OnPrimaryContactCanceled(c); });
}

void InputManager::OnFrame() {
    if (_pointerOverUI) {
        _isOverUI = _pointerOverUI->IsPointerOverUI();
    } else if (const auto* eventSystem = engine::ui::EventSystem::Of(runtime())) {
        _isOverUI = eventSystem->IsPointerOverUI();
    } else {
        // A run without any UI (a bare test scene): every contact is a world contact.
        engine::log::WarningOnce(
            "InputManager: no UI event system; no touch counts as over the UI");
        _isOverUI = false;
    }
}

void InputManager::OnDisable() {
    if (!_inputActions)
        return;
    auto& contact = _inputActions->BaseInput().PrimaryContact();
    contact.started.Unsubscribe(_startedToken);
    contact.canceled.Unsubscribe(_canceledToken);
    _startedToken = _canceledToken = 0;
}

void InputManager::OnDestroy() {
    if (!_inputActions)
        return;
    _inputActions->Disable();
    _inputActions.reset();
}

engine::Vec2 InputManager::GetPrimaryTouchPosition() const {
    if (!_inputActions)
        return {};
    return _inputActions->BaseInput().PrimaryPosition().ReadValue<engine::Vec2>();
}

void InputManager::OnPrimaryContactStarted(const CallbackContext& context) {
    // The input update runs before this frame's UI answer, so a press is judged by where the
    // pointer was at the last frame.
    if (_isOverUI || !context.IsStarted())
        return;
    if (!OnPrimaryTouchStarted.HasSubscribers())
        return;
    OnPrimaryTouchStarted.Invoke(GetPrimaryTouchPosition(), static_cast<float>(context.startTime));
}

void InputManager::OnPrimaryContactCanceled(const CallbackContext& context) {
    // No over-UI test: a contact that began on a button still has to end for its listeners.
    if (!context.IsCanceled())
        return;
    if (!OnPrimaryTouchEnded.HasSubscribers())
        return;
    OnPrimaryTouchEnded.Invoke(GetPrimaryTouchPosition(), static_cast<float>(context.time));
}

}  // namespace Core::Input
