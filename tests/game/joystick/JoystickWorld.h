#pragma once
// The joystick in a small fixture scene read from JSON: a screen-space canvas on a portrait
// window whose joystick area leaves a top bar free, a background of 400 units at rest low in
// the middle, the signal bus in the scope above, and frames of 0.02 s. It hears every signal
// the joystick fires. Pointer positions are in canvas units from the lower-left, whatever the
// window's size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VornFramework/Gameplay/Joystick/JoystickBehaviur.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickController.h"
#include "VornFramework/Gameplay/Joystick/VirtualJoystickHandler.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/support/GameWorld.h"

namespace joystick_test {

using VornFramework::Gameplay::JoystickMode;
using VornFramework::Gameplay::PointerEndBehaviour;
using VornFramework::Gameplay::PointerStartBehaviour;
using VornFramework::Gameplay::VirtualJoystickController;
using VornFramework::Gameplay::VirtualJoystickHandler;

/// One signal as the player would hear it.
struct Heard {
    std::string what;  // "interact" or "move"
    bool isInteract = false;
    engine::Vec2 direction;
};

// The canvas covers 1080 x 1920 units; the area leaves the top 240 to the top bar, so its
// centre is at (540, 840). The background rests 480 below that, at (540, 360).
inline constexpr engine::Vec2 kHome{540, 360};
inline constexpr float kWidth = 400;                   // the background's width
inline constexpr float kRadius = 0.35f * kWidth;       // 140: full deflection
inline constexpr float kDeadZone = 0.2f * kWidth / 2;  // 40: no output within

inline std::string FixtureScene(const char* start, const char* end, const char* mode) {
    nlohmann::json behaviour = {
        {"pointerStartBehaviour", start}, {"pointerEndBehaviour", end}, {"joystickMode", mode}};
    nlohmann::json file = nlohmann::json::parse(R"({"objects": [
      {"name": "Canvas", "components": [
         {"type": "RectTransform"},
         {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
         {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
         {"type": "VirtualJoystickController", "virtualJoystick": "Canvas/Area"}],
       "children": [
         {"name": "Area", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "anchoredPosition": [0, -120], "sizeDelta": [0, -240]},
            {"type": "Image", "color": [1, 1, 1, 0]},
            {"type": "VirtualJoystickHandler", "joystickArtData": "Data/Joystick/JoystickArt",
             "backgroundTransform": "Canvas/Area/Background",
             "handleTransform": "Canvas/Area/Background/Handle",
             "backgroundImage": "Canvas/Area/Background",
             "handleImage": "Canvas/Area/Background/Handle"}],
          "children": [
            {"name": "Background", "components": [
               {"type": "RectTransform", "anchoredPosition": [0, -480], "sizeDelta": [400, 400]},
               {"type": "Image", "raycastTarget": false}],
             "children": [
               {"name": "Handle", "components": [
                  {"type": "RectTransform", "sizeDelta": [160, 160]},
                  {"type": "Image", "raycastTarget": false}]}]}]}]}]})");
    file["objects"][0]["children"][0]["components"][2]["joystickBehaviur"] = behaviour;
    return file.dump();
}

class JoystickWorld : public game_test::GameWorld {
protected:
    /// `more` adds systems to the fixture's own (the renderer, to look at the result).
    explicit JoystickWorld(int width = 1080, int height = 1920,
                           engine::host::Systems more = engine::host::Systems::None)
        : GameWorld(engine::host::Systems::Interface | more, width, height, 3),
          _pixelsPerUnit(static_cast<float>(width) / 1080) {
        BuildOuter();
        bus->Subscribe<VornFramework::Signals::HandleInteractSignal>(
            this, [this](const VornFramework::Signals::HandleInteractSignal& s) {
                heard.push_back({"interact", s.IsInteract(), {}});
            });
        bus->Subscribe<VornFramework::Signals::HandleMoveSignal>(
            this, [this](const VornFramework::Signals::HandleMoveSignal& s) {
                heard.push_back({"move", false, s.HandleDirection()});
            });
    }
    ~JoystickWorld() override {
        bus->TryUnsubscribe<VornFramework::Signals::HandleInteractSignal>(this);
        bus->TryUnsubscribe<VornFramework::Signals::HandleMoveSignal>(this);
    }

    /// Loads the shipped gameplay scene and runs its first frame.
    void LoadDemo() {
        scene = &host.scenes().LoadScene("Gameplay-Demo", &outer);
        Find("JoystickCanvas/Joystick");
        Step(kFrame);
    }

    /// Loads the fixture with the given behaviour and runs its first frame.
    void Load(const char* start = "SnapInInstantly", const char* end = "BackToStartPosition",
              const char* mode = "Basic") {
        scene =
            &host.scenes().LoadSceneFromJson(nlohmann::json::parse(FixtureScene(start, end, mode)),
                                             "Fixture", "Fixture.json", &outer);
        Find("Canvas/Area");
        Step(kFrame);
    }

    /// Finds the joystick on `area` and its parts below it, and the controller on its canvas.
    void Find(const std::string& area) {
        engine::GameObject* o = scene->Find(area);
        ASSERT_NE(o, nullptr) << area;
        joystick = o->GetComponent<VirtualJoystickHandler>();
        controller = o->parent()->GetComponent<VirtualJoystickController>();
        ASSERT_NE(joystick, nullptr);
        ASSERT_NE(joystick->backgroundTransform, nullptr);
        background = joystick->backgroundTransform;
        handle = joystick->handleTransform;
        backgroundImage = joystick->backgroundImage;
        handleImage = joystick->handleImage;
    }

    // The pointer, in canvas units from the lower-left; dispatched at once.
    void Down(engine::Vec2 p) { events.PointerDown(WindowX(p), WindowY(p)); }
    void Move(engine::Vec2 p) { events.PointerMove(WindowX(p), WindowY(p)); }
    void Up(engine::Vec2 p) { events.PointerUp(WindowX(p), WindowY(p)); }

    /// Where the background's centre is on the canvas (units from the lower-left).
    engine::Vec2 BackgroundCentre() const {
        return background->anchoredPosition + engine::Vec2{540, 840};
    }
    std::vector<Heard> TakeHeard() {
        auto out = std::move(heard);
        heard.clear();
        return out;
    }

    engine::ui::EventSystem& events = host.events();
    VirtualJoystickHandler* joystick = nullptr;
    VirtualJoystickController* controller = nullptr;
    engine::ui::RectTransform* background = nullptr;
    engine::ui::RectTransform* handle = nullptr;
    engine::ui::Image* backgroundImage = nullptr;
    engine::ui::Image* handleImage = nullptr;
    std::vector<Heard> heard;

private:
    float WindowX(engine::Vec2 p) const { return p.x * _pixelsPerUnit; }
    float WindowY(engine::Vec2 p) const { return (1920 - p.y) * _pixelsPerUnit; }
    float _pixelsPerUnit;
};

}  // namespace joystick_test
