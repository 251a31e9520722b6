#include "Autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Station/LevelEntityComponent.h"
#include "Station/Resource.h"
#include "Station/Road.h"
#include "Station/Wall.h"
#include "Station/WallManager.h"
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"
#include "VornFramework/Gameplay/ActionableButton.h"
#include "VornFramework/Gameplay/Activator.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "VornFramework/Managers/Gameplay/Enemies/ZombieEnemy.h"
#include "VornFramework/Managers/Gameplay/Player.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Autoplay {

using engine::Vec2;
using engine::Vec3;
using VornFramework::Gameplay::VirtualJoystickHandler;

namespace {

// The one finger the bot has.
constexpr SDL_FingerID kFinger = 1;
constexpr SDL_TouchID kTouchDevice = 1;

// Where the player waits in front of the wall when nothing needs doing.
constexpr Vec2 kHome{0, 0.5f};
// The play field in front of the wall the bot keeps the player in (world units).
constexpr float kFieldLeft = -4.2f, kFieldRight = 4.2f, kFieldBottom = -1.3f, kFieldTop = 9;
// Beyond this the player's pick-up reach (8) may not take a resource in.
constexpr float kPickUpReach = 7;
// Zombies further up than this are still walking in, out of any weapon's reach.
constexpr float kZombiesInPlay = 12;
// Beyond this from a pay-in circle's centre the player is out of it (its radius is 1).
constexpr float kOutsideCircle = 1.5f;
// A zombie below this height is at the wall (its top is at -1.9) or a step from it.
constexpr float kWallUnderAttack = -0.5f;

template <class T>
T* FirstEnabled(const engine::Runtime& runtime) {
    for (T* t : runtime.Enabled<T>()) return t;
    return nullptr;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.y};
}

Vec2 ClampToField(Vec2 p) {
    return {std::clamp(p.x, kFieldLeft, kFieldRight), std::clamp(p.y, kFieldBottom, kFieldTop)};
}

// The rectangle's corners in window pixels with y down, or none when it has no root canvas.
bool ScreenRect(engine::ui::RectTransform& rect, const engine::render::Screen& screen,
                engine::Rect& out) {
    engine::ui::Canvas* canvas = nullptr;
    for (engine::GameObject* o = &rect.gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<engine::ui::Canvas>(); c && c->IsActiveAndEnabled())
            canvas = c;
    if (!canvas)
        return false;
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const engine::render::Camera* camera = canvas->eventCamera();
    float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
    for (Vec3 c : corners) {
        Vec2 s = engine::ui::RectTransform::WorldToScreenPoint(camera, c);
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        bottom = std::min(bottom, s.y);
        top = std::max(top, s.y);
    }
    float height = static_cast<float>(screen.height());
    out = {left, height - top, right - left, top - bottom};
    return true;
}

bool Contains(const engine::Rect& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// The joystick's area in window pixels (y down); where steering presses and world taps go.
std::optional<engine::Rect> PlayArea(const engine::Runtime& runtime) {
    auto* joystick = FirstEnabled<VirtualJoystickHandler>(runtime);
    if (!joystick)
        return std::nullopt;
    auto* rect = joystick->gameObject().GetComponent<engine::ui::RectTransform>();
    engine::Rect area;
    if (!rect || !ScreenRect(*rect, engine::render::Screen::Of(runtime), area))
        return std::nullopt;
    return area;
}

}  // namespace

std::vector<SDL_Event> AutoplayBot::NextEvents() {
    std::vector<SDL_Event> out;
    // A tap is a press and, a frame later, its release on the same spot.
    if (_tapping) {
        Touch(SDL_FINGERUP, _finger, out);
        _down = _tapping = false;
        return out;
    }
    // A steering press that something else took (a tappable zombie) is tried elsewhere.
    auto* joystick = FirstEnabled<VirtualJoystickHandler>(*_runtime);
    if (_down && (!joystick || !joystick->IsPressed())) {
        Lift(out);
        if (joystick) {
            _pressCandidate++;
        }
        return out;
    }

    Intent intent = Decide();
    if (intent.tap) {
        if (_down) {
            Lift(out);
            return out;
        }
        _finger = intent.tap->screen;
        Touch(SDL_FINGERDOWN, _finger, out);
        _down = _tapping = true;
        _lastTap = _runtime->time().unscaledTime;
        return out;
    }
    if (intent.walkTo && joystick)
        Steer(*intent.walkTo, out);
    else if (_down)
        Lift(out);
    return out;
}

AutoplayBot::Intent AutoplayBot::Decide() {
    Intent intent;
    bool tapDue = _runtime->time().unscaledTime - _lastTap >= kTapPause;
    // The lost screen: restart.
    using VornFramework::Controllers::Gameplay::GameplayLostViewController;
    for (auto* lost : _runtime->Enabled<GameplayLostViewController>()) {
        if (lost->state() != Core::ViewManager::UIView::State::Shown)
            continue;
        if (auto p = TapPoint(lost->restartButton); p && tapDue)
            intent.tap = Tap{*p};
        return intent;
    }
    DecideGameplay(intent);
    if (intent.tap && !tapDue)
        intent.tap.reset();
    return intent;
}

bool AutoplayBot::DecideGameplay(Intent& intent) {
    using namespace VornFramework::Managers::Gameplay;
    auto* players = FirstEnabled<PlayerManager>(*_runtime);
    auto* wallet = FirstEnabled<ResourcesManager>(*_runtime);
    if (!players || !players->Player() || players->IsDead() || !wallet ||
        !FirstEnabled<VirtualJoystickHandler>(*_runtime))
        return false;
    Vec2 me = Flat(players->Player()->transform().position());

    // Buttons first: upgrades when the wallet pays them, the repair once the wall is down to
    // half (each repair costs more than the last, and a new wall level heals it for free).
    ::WallManager* wall = FirstEnabled<::WallManager>(*_runtime);
    bool wallHurt = wall && wall->currentWallHealth() < wall->fullWallHealth();
    bool wallLow = wall && wall->currentWallHealth() * 2 <= wall->fullWallHealth();
    engine::ui::Button* repair = nullptr;
    for (auto* paid : _runtime->Enabled<VornFramework::Gameplay::ActionableButton>()) {
        engine::ui::Button* button = paid->actionableButton;
        if (!button || !button->gameObject().activeInHierarchy())
            continue;
        auto* target = paid->actionableComponent;
        if (auto* level = dynamic_cast<LevelEntityComponent*>(target)) {
            std::optional<int> cost = level->nextLevelCost();
            // The wall's next level heals it: kept for when it is hurt.
            bool isWall = level->gameObject().GetComponent<Wall>() != nullptr;
            if (cost && wallet->CanAfford(level->resourceData, *cost) && (!isWall || wallHurt) &&
                TapOrWalk(button, intent))
                return true;
        } else if (auto* lane = dynamic_cast<Road*>(target)) {
            if (wallet->CanAfford(lane->resourceData, Road::kPrice) && TapOrWalk(button, intent))
                return true;
        } else if (target == wall) {
            repair = button;
        }
    }
    if (repair && wallLow && wallet->CanAfford(wall->resource, wall->currentRepairCost()) &&
        TapOrWalk(repair, intent))
        return true;

    // A zombie that dies to a tap is tapped when it is in sight.
    if (auto area = PlayArea(*_runtime)) {
        const engine::render::Camera* camera = engine::render::Camera::Main(*_runtime);
        for (auto* zombie : _runtime->Enabled<VornFramework::Managers::Gameplay::ZombieEnemy>()) {
            if (!camera || zombie->IsInState(EnemyStateType::Death))
                continue;
            Vec3 at = zombie->transform().position() + Vec3{0, 0.15f, 0};
            Vec2 s = engine::ui::RectTransform::WorldToScreenPoint(camera, at);
            Vec2 window{s.x,
                        static_cast<float>(engine::render::Screen::Of(*_runtime).height()) - s.y};
            if (Contains(*area, window)) {
                intent.tap = Tap{window};
                return true;
            }
        }
    }

    // A pay-in circle the wallet can finish: walk in and stand still while it takes the price.
    for (auto* circle : _runtime->Enabled<VornFramework::Gameplay::Activator>()) {
        int left = circle->price().amount - circle->currentPaid();
        if (left <= 0 ||
            (!circle->isPaying() && !wallet->CanAfford(circle->price().resource, left)))
            continue;
        Vec2 centre = Flat(circle->transform().position());
        float distance = (centre - me).Length();
        // A circle takes what the wallet holds as the player steps in, and no more: with the
        // rest in the wallet now, step out of it and in again.
        if (distance <= kArrived && !circle->isPaying())
            _reenterCircle = true;
        if (_reenterCircle && distance < kOutsideCircle) {
            Vec2 out = me - centre;
            out = out.Length() < 0.01f ? Vec2{0, 1} : out.Normalized();
            intent.walkTo = ClampToField(centre + out * (kOutsideCircle + kArrived));
            return true;
        }
        _reenterCircle = false;
        if (distance > kArrived)
            intent.walkTo = centre;
        return true;
    }

    // The zombie nearest the wall. While one is at the wall, gathering waits: walking off
    // after coins takes the weapons out of reach of the zombies that are breaking it.
    const BaseEnemy* front = nullptr;
    for (auto* enemy : _runtime->Enabled<BaseEnemy>()) {
        if (enemy->IsInState(EnemyStateType::Death))
            continue;
        float y = enemy->transform().position().y;
        if (y < kZombiesInPlay && (!front || y < front->transform().position().y))
            front = enemy;
    }
    bool wallUnderAttack = front && front->transform().position().y < kWallUnderAttack;

    // Resources the pick-up reach does not take in from here.
    const ::Resource* nearest = nullptr;
    float nearestDistance = kPickUpReach;
    for (auto* resource : _runtime->Enabled<::Resource>()) {
        if (!resource->IsCollectable())
            continue;
        float d = (Flat(resource->transform().position()) - me).Length();
        if (d > nearestDistance) {
            // Kept only if nothing nearer beyond the reach is found.
            if (!nearest || d < (Flat(nearest->transform().position()) - me).Length())
                nearest = resource;
        }
    }
    if (nearest && !wallUnderAttack) {
        intent.walkTo = ClampToField(Flat(nearest->transform().position()));
        return true;
    }

    // Fight: keep a few units from the zombie nearest the wall, on the side the player is on.
    Vec2 spot = kHome;
    if (front) {
        Vec2 them = Flat(front->transform().position());
        Vec2 away = me - them;
        if (away.Length() < 0.01f)
            away = {0, 1};
        spot = ClampToField(them + away.Normalized() * kFightDistance);
    }
    if ((spot - me).Length() > kArrived)
        intent.walkTo = spot;
    return true;
}

std::optional<Vec2> AutoplayBot::TapPoint(engine::ui::Button* button) const {
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable())
        return std::nullopt;
    auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
    const engine::render::Screen& screen = engine::render::Screen::Of(*_runtime);
    engine::Rect r;
    if (!rect || !ScreenRect(*rect, screen, r))
        return std::nullopt;
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::Rect whole{0, 0, static_cast<float>(screen.width()),
                       static_cast<float>(screen.height())};
    if (!Contains(whole, centre))
        return std::nullopt;
    // A world button is tapped only where the joystick's area lies over it: above it sit
    // the screens' own buttons.
    auto* canvas = button->gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (canvas && canvas->eventCamera()) {
        std::optional<engine::Rect> area = PlayArea(*_runtime);
        if (!area || !Contains(*area, centre))
            return std::nullopt;
    }
    return centre;
}

std::optional<Vec2> AutoplayBot::ButtonWorldPoint(engine::ui::Button* button) const {
    auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!rect)
        return std::nullopt;
    return Flat(rect->worldPosition());
}

bool AutoplayBot::TapOrWalk(engine::ui::Button* button, Intent& intent) {
    if (auto p = TapPoint(button)) {
        intent.tap = Tap{*p};
        return true;
    }
    // Out of sight: walking towards it brings it into view. A button that stays out of reach
    // from the edge of the field is left for the rest of the decisions.
    std::optional<Vec2> at = ButtonWorldPoint(button);
    if (!at)
        return false;
    Vec2 spot = ClampToField(*at);
    auto* players = FirstEnabled<VornFramework::Managers::Gameplay::PlayerManager>(*_runtime);
    Vec2 me = Flat(players->Player()->transform().position());
    if ((spot - me).Length() <= kArrived)
        return false;
    intent.walkTo = spot;
    return true;
}

void AutoplayBot::Steer(Vec2 target, std::vector<SDL_Event>& out) {
    auto* players = FirstEnabled<VornFramework::Managers::Gameplay::PlayerManager>(*_runtime);
    auto* joystick = FirstEnabled<VirtualJoystickHandler>(*_runtime);
    if (!players || !players->Player() || !joystick || !joystick->backgroundTransform)
        return;
    Vec2 toTarget = target - Flat(players->Player()->transform().position());
    float distance = toTarget.Length();
    if (distance <= kArrived) {
        Lift(out);
        return;
    }
    if (!_down) {
        _pressedAt = PressPoint();
        _finger = _pressedAt;
        Touch(SDL_FINGERDOWN, _finger, out);
        _down = true;
        return;
    }
    // The background sits under the press; the handle's offset from it is the direction.
    // Full speed far away, slower for the last stretch so the player stops on the spot.
    engine::Rect background;
    if (!ScreenRect(*joystick->backgroundTransform, engine::render::Screen::Of(*_runtime),
                    background))
        return;
    float width = background.width;
    float deadZone = 0.1f * width, full = VirtualJoystickHandler::kRadiusOfWidth * width;
    float strength = std::clamp(distance / 1.5f, 0.3f, 1.0f);
    float reach = strength >= 1 ? full * 1.3f : deadZone + strength * (full - deadZone);
    Vec2 dir = toTarget * (1 / distance);
    Vec2 next = _pressedAt + Vec2{dir.x, -dir.y} * reach;
    if ((next - _finger).Length() < 1.5f)
        return;
    _finger = next;
    Touch(SDL_FINGERMOTION, _finger, out);
}

void AutoplayBot::Lift(std::vector<SDL_Event>& out) {
    if (!_down)
        return;
    Touch(SDL_FINGERUP, _finger, out);
    _down = false;
}

void AutoplayBot::Touch(Uint32 type, Vec2 screen, std::vector<SDL_Event>& out) const {
    const engine::render::Screen& size = engine::render::Screen::Of(*_runtime);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kTouchDevice;
    e.tfinger.fingerId = kFinger;
    e.tfinger.x = screen.x / static_cast<float>(size.width());
    e.tfinger.y = screen.y / static_cast<float>(size.height());
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    out.push_back(e);
}

Vec2 AutoplayBot::PressPoint() const {
    // Spots in the lower part of the joystick's area, as fractions of it from its top left;
    // the first that no world button covers.
    static constexpr Vec2 kSpots[] = {{0.5f, 0.8f}, {0.25f, 0.85f}, {0.75f, 0.85f},
                                      {0.5f, 0.6f}, {0.2f, 0.6f},   {0.8f, 0.6f}};
    constexpr int kCount = static_cast<int>(sizeof(kSpots) / sizeof(kSpots[0]));
    std::optional<engine::Rect> area = PlayArea(*_runtime);
    const engine::render::Screen& screen = engine::render::Screen::Of(*_runtime);
    engine::Rect r = area.value_or(engine::Rect{0, 0, static_cast<float>(screen.width()),
                                                static_cast<float>(screen.height())});
    for (int i = 0; i < kCount; ++i) {
        Vec2 f = kSpots[(i + _pressCandidate) % kCount];
        Vec2 p{r.x + f.x * r.width, r.y + f.y * r.height};
        bool covered = false;
        for (auto* button : _runtime->Enabled<engine::ui::Button>()) {
            auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
            engine::Rect b;
            if (rect && ScreenRect(*rect, screen, b) &&
                Contains({b.x - 20, b.y - 20, b.width + 40, b.height + 40}, p)) {
                covered = true;
                break;
            }
        }
        if (!covered)
            return p;
    }
    return {r.x + r.width / 2, r.y + r.height * 0.8f};
}

}  // namespace Autoplay
