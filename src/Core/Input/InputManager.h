#pragma once
// Turns the primary contact (a touch, or the mouse's left button) into start and end events
// with the screen position and time, and gives the primary position on demand.
#include <memory>

#include "Core/Input/InputActions.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Container.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/InputSystem.h"

namespace Core::Input {

class IPointerOverUI;

/// Instance of the project scope, placed on the start scene; lives for the whole run. Its
/// action collection is enabled from creation to destruction, its contact subscriptions
/// follow its enabled state. Events are raised during the input update at the start of a
/// frame. Positions are screen pixels (origin bottom-left, y up); times are the input
/// system's frame times in seconds.
class InputManager : public engine::Component {
public:
    /// Raised when a primary contact begins and the pointer was not over the UI at the last
    /// frame update; with the position and the time the contact started.
    engine::Event<engine::Vec2, float> OnPrimaryTouchStarted;
    /// Raised when a primary contact ends, wherever it began; with the position and time.
    engine::Event<engine::Vec2, float> OnPrimaryTouchEnded;

    /// Called by the container before creation. The over-UI answer comes from the
    /// IPointerOverUI bound in the scope if there is one, else from the runtime's UI event
    /// system; with neither, no contact counts as over the UI.
    void Construct(engine::input::InputSystem& inputSystem, engine::content::AssetDatabase& assets,
                   engine::di::Container& container);

    /// The current value of the primary position in screen pixels, also when no contact is
    /// under way (the last position reported); zero when the actions could not be built.
    engine::Vec2 GetPrimaryTouchPosition() const;

    /// The action collection, or null before creation, after destruction, or when its
    /// definition could not be built.
    InputActions* inputActions() const { return _inputActions.get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPrimaryContactStarted(const engine::input::CallbackContext& context);
    void OnPrimaryContactCanceled(const engine::input::CallbackContext& context);

    engine::input::InputSystem* _inputSystem = nullptr;
    engine::content::AssetDatabase* _assets = nullptr;
    const IPointerOverUI* _pointerOverUI = nullptr;

    std::unique_ptr<InputActions> _inputActions;
    bool _isOverUI = false;
    engine::input::InputActionEvent::Token _startedToken = 0;
    engine::input::InputActionEvent::Token _canceledToken = 0;
};

}  // namespace Core::Input
