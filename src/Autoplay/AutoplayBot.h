#pragma once
// A bot that plays the game with one finger, for soak runs and demos (`--autoplay`).
//
// It looks at the game as a player looks at the screen (where the player, the zombies, the
// resources and the buttons are, what the wallet holds, how the wall stands, which screen is
// up) and answers only with touches: the app hands its finger events to the input and the
// event system exactly as it hands over a device's. It steers by pressing on the joystick's
// area and dragging, and taps buttons in the world and on the screens.
//
// What it does, first match wins:
//   - the lost screen is up: tap its restart button;
//   - the wall is hurt and the wallet pays the repair: tap the wall's repair button;
//   - a level-up button (the station, the wall, the far lane) is affordable: tap it;
//   - a pay-in circle whose remaining price the wallet holds: walk into it and stand still
//     until it is paid (one crossed on the way keeps the player while it takes payment: what
//     is paid stays with the circle); a circle that stopped taking payment before it was
//     paid is left and entered again, as it only takes what the wallet holds on entry;
//   - a resource lying beyond the pick-up reach, while no zombie is at the wall: walk to it;
//   - zombies in the play area: stand a few units from the one nearest the wall, inside the
//     weapons' reach, and let the weapons fire;
//   - otherwise go back to the spot in front of the wall and wait.
// A button out of sight or under the top bar is walked towards (the camera follows the
// player) before it is tapped. On any other screen the finger stays up.
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace Autoplay {

class AutoplayBot {
public:
    explicit AutoplayBot(engine::Runtime& runtime) : _runtime(&runtime) {}

    /// The touches of the coming frame, decided from the game as the last frame left it.
    std::vector<SDL_Event> NextEvents();

    /// Seconds of game time a tap waits after the last one, so a button has answered (and its
    /// price has left the wallet) before the next decision.
    static constexpr float kTapPause = 0.4f;
    /// How close to a target counts as there, in world units.
    static constexpr float kArrived = 0.35f;
    /// How far from the zombie it fights it stands, in world units (the pistol reaches 6).
    static constexpr float kFightDistance = 3.2f;

private:
    struct Tap {
        engine::Vec2 screen;  // window pixels, y down
    };
    // What one frame's look at the game asks for.
    struct Intent {
        std::optional<Tap> tap;
        std::optional<engine::Vec2> walkTo;  // a world point
    };

    Intent Decide();
    bool DecideGameplay(Intent& intent);
    // The button's centre in window pixels (y down) if it can be tapped now: active,
    // interactable, on the screen and, for a button in the world, under the joystick's area.
    std::optional<engine::Vec2> TapPoint(engine::ui::Button* button) const;
    std::optional<engine::Vec2> ButtonWorldPoint(engine::ui::Button* button) const;
    bool TapOrWalk(engine::ui::Button* button, Intent& intent);

    void Steer(engine::Vec2 target, std::vector<SDL_Event>& out);
    void Lift(std::vector<SDL_Event>& out);
    void Touch(Uint32 type, engine::Vec2 screen, std::vector<SDL_Event>& out) const;
    engine::Vec2 PressPoint() const;

    engine::Runtime* _runtime;
    // The finger: down, where, and whether it is steering or tapping.
    bool _down = false;
    bool _tapping = false;
    engine::Vec2 _finger{0, 0};
    engine::Vec2 _pressedAt{0, 0};
    float _lastTap = -1000;
    // Where a press on the joystick area is tried next, cycled when a press is taken by
    // something else (a tappable zombie, a button).
    int _pressCandidate = 0;
    // Stepping out of a pay-in circle to walk in again (its payment has stopped).
    bool _reenterCircle = false;
};

}  // namespace Autoplay
