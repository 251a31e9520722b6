#pragma once
// Builders for the SDL events the input tests feed, a recorder of action callbacks, and a
// fixture holding an input system with the game's action definition.
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "support/SdlEvents.h"

namespace inputtest {

using namespace engine;
using namespace engine::input;

using ::test::sdl::Key;
using ::test::sdl::MouseButton;
using ::test::sdl::MouseMove;
using ::test::sdl::Wheel;

inline const std::string kActionsFile =
    std::string(SIEGE_FIXTURES_DIR) + "/../../assets/Input/InputActions.json";

/// A finger event on touch device 7; x and y are fractions of the window, from the top left.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event PadAxis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event PadButton(SDL_JoystickID which, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

inline SDL_Event JoyAxis(SDL_JoystickID which, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = which;
    e.jaxis.axis = axis;
    e.jaxis.value = value;
    return e;
}

inline SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

/// Everything one action reported, in order.
class Recorder {
public:
    explicit Recorder(InputAction& action) {
        for (InputActionEvent* e : {&action.started, &action.performed, &action.canceled}) {
            e->Subscribe([this](const CallbackContext& c) { calls.push_back(c); });
        }
    }
    std::vector<InputActionPhase> Phases() const {
        std::vector<InputActionPhase> out;
        for (auto& c : calls) out.push_back(c.phase);
        return out;
    }
    std::vector<CallbackContext> calls;
};

/// An input system on a 540 x 960 window with the game's definition added and enabled.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        system.SetScreenSize(540, 960);
        auto loaded = InputActionAsset::LoadFile(kActionsFile);
        ASSERT_TRUE(loaded) << loaded.error;
        asset = std::move(loaded.asset);
        system.AddAsset(*asset);
        asset->Enable();
    }

    InputAction& Action(const char* name) { return *asset->FindAction(name, true); }

    /// Feeds the events and runs one update at `time`.
    void Frame(double time, std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& e : events) system.HandleEvent(e);
        system.Update(time);
    }

    InputSystem system;
    std::unique_ptr<InputActionAsset> asset;
};

}  // namespace inputtest
