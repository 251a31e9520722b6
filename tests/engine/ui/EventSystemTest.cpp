#include "engine/ui/EventSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;
using Log = std::vector<std::string>;

TEST(EventSystem, PressGoesToTheTopmostTargetOrTheHandlerAboveIt) {
    uirig::UiRig r;
    auto& a = r.Box("A", {300, 300}, {200, 200});
    auto& b = r.Box("B", {400, 300}, {200, 200});  // later sibling: on top where they overlap
    r.Listen(a);
    r.Listen(b);
    // A label inside B takes no pointer input; a badge inside A has no handler of its own.
    auto& label = r.Box("Label", {100, 100}, {200, 200}, &b);
    label.GetComponent<Image>()->raycastTarget = false;
    r.Box("Badge", {20, 20}, {40, 40}, &a);

    r.Tap(350, 300);
    EXPECT_EQ(r.TakeLog(), (Log{"enter B", "down B", "up B", "click B"}));
    r.Tap(220, 300);  // only A
    EXPECT_EQ(r.TakeLog(), (Log{"exit B", "enter A", "down A", "up A", "click A"}));
    r.Tap(215, 215);  // on the badge: the event bubbles up to A
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "up A", "click A"}));
    r.Tap(900, 900);  // nothing there
    EXPECT_EQ(r.TakeLog(), (Log{"exit A"}));
}

TEST(EventSystem, ClickOnlyWhenTheReleaseLandsOnThePressedTarget) {
    uirig::UiRig r;
    auto& a = r.Box("A", {200, 200}, {100, 100});
    auto& b = r.Box("B", {600, 200}, {100, 100});
    r.Listen(a);
    r.Listen(b);
    r.Down(200, 200);
    r.Move(600, 200);
    r.Up(600, 200);
    EXPECT_EQ(r.TakeLog(), (Log{"enter A", "down A", "exit A", "enter B", "up A"}));
    // Leaving and coming back before the release still clicks.
    r.Down(600, 200);
    r.Move(900, 900);
    r.Move(610, 205);
    r.Up(610, 205);
    EXPECT_EQ(r.TakeLog(), (Log{"down B", "exit B", "enter B", "up B", "click B"}));
}

TEST(EventSystem, DragBeginsPastTheThresholdAndEndsOnRelease) {
    uirig::UiRig r;
    auto& stick = r.Box("Stick", {300, 300}, {400, 400});
    auto& probe = r.Listen<uirig::DragProbe>(stick);
    r.Down(300, 300);
    r.Move(305, 303);  // under the 10-pixel threshold
    r.Move(330, 300);
    r.Move(360, 320);
    r.Up(360, 320);
    EXPECT_EQ(r.TakeLog(), (Log{"enter Stick", "down Stick", "begin Stick", "drag Stick",
                                "drag Stick", "up Stick", "click Stick", "end Stick"}));
    EXPECT_EQ(probe.lastPosition, Vec2(360, 320));
    EXPECT_FALSE(r.events.isDragging());

    // A handler can lift the threshold when the press begins.
    probe.immediate = true;
    r.Down(300, 300);
    r.Move(301, 300);
    r.Up(301, 300);
    EXPECT_EQ(r.TakeLog(), (Log{"down Stick", "begin Stick", "drag Stick", "up Stick",
                                "click Stick", "end Stick"}));
}

TEST(EventSystem, DraggingTheListUnderAButtonCancelsItsClick) {
    uirig::UiRig r;
    auto& list = r.Box("List", {500, 500}, {600, 600});
    r.Listen<uirig::DragProbe>(list);
    auto& item = r.Box("Item", {300, 300}, {200, 100}, &list);
    r.Listen(item);
    r.Down(500, 500);
    r.Move(500, 540);
    r.Up(500, 540);
    EXPECT_EQ(r.TakeLog(), (Log{"enter Item", "enter List", "down Item", "begin List", "up Item",
                                "drag List", "end List"}));
}

TEST(EventSystem, KnowsWhenThePointerIsOverTheUi) {
    uirig::UiRig r;
    auto& panel = r.Box("Panel", {540, 300}, {400, 200});
    EXPECT_FALSE(r.events.IsPointerOverUI());
    r.Move(540, 300);
    EXPECT_TRUE(r.events.IsPointerOverUI());
    EXPECT_FALSE(r.events.IsPointerOverUI(Vec2{540, 1920 - 1000}));
    panel.SetActive(false);
    EXPECT_FALSE(r.events.IsPointerOverUI());
    panel.SetActive(true);
    r.canvas.SetEnabled(false);
    EXPECT_FALSE(r.events.IsPointerOverUI());
}

TEST(EventSystem, APressTargetThatGoesAwayGetsNoClick) {
    uirig::UiRig r;
    auto& a = r.Box("A", {200, 200}, {100, 100});
    r.Listen(a);
    r.Down(200, 200);
    a.SetActive(false);
    r.Up(200, 200);
    EXPECT_EQ(r.TakeLog(), (Log{"enter A", "down A"}));
    a.SetActive(true);
    r.Down(200, 200);
    a.Destroy();
    r.runtime.Step(0.02f);  // the destroy happens at the end of the frame
    r.Up(200, 200);
    EXPECT_EQ(r.events.pressedObject(), nullptr);
}

TEST(EventSystem, ScreenCanvasesSitOverWorldCanvasesAndHigherOrdersOnTop) {
    uirig::UiRig r;
    auto& camera = r.scene.CreateObject("Camera").AddComponent<render::Camera>();
    camera.transform().SetPosition(Vec3{0, 0, -10});
    camera.orthographicSize = 10;  // 96 pixels a unit on 1920

    // A world-space canvas of 2 x 2 units at world (1, 2), 100 canvas units a world unit.
    auto& world = r.scene.CreateObject("World");
    world.transform().SetPosition(Vec3{1, 2, 0});
    world.transform().SetLocalScale({0.01f, 0.01f, 1});
    auto& worldRect = world.AddComponent<RectTransform>();
    worldRect.sizeDelta = {200, 200};
    auto& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.renderMode = RenderMode::WorldSpace;
    world.AddComponent<Image>();
    r.Listen(world);

    Vec3 onScreen = camera.WorldToScreenPoint({1.5f, 2.5f, 0});
    r.Tap(onScreen.x, onScreen.y);
    EXPECT_EQ(r.TakeLog(), (Log{"enter World", "down World", "up World", "click World"}));
    const render::Camera* pressCamera = nullptr;
    EXPECT_EQ(r.events.Raycast(onScreen.xy(), &pressCamera), &world);
    EXPECT_EQ(pressCamera, &camera);

    // A screen-space panel over the same spot wins, and a second canvas with a higher order
    // wins over that.
    auto& cover = r.Box("Cover", onScreen.xy(), {50, 50});
    EXPECT_EQ(r.events.Raycast(onScreen.xy()), &cover);
    auto& top = r.scene.CreateObject("Top");
    top.AddComponent<RectTransform>();
    top.AddComponent<Canvas>().sortingOrder = 5;
    auto& topBox = r.Box("TopBox", onScreen.xy(), {50, 50}, &top);
    EXPECT_EQ(r.events.Raycast(onScreen.xy()), &topBox);
}

TEST(EventSystem, SdlEventsWaitForTheNextFrameAndOnlyThePrimaryPointerCounts) {
    uirig::UiRig r;
    auto& a = r.Box("A", {200, 200}, {100, 100});
    r.Listen(a);
    auto mouse = [](Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    EXPECT_TRUE(r.events.QueueSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 200, 1720)));
    EXPECT_TRUE(r.events.QueueSdlEvent(mouse(SDL_MOUSEBUTTONUP, 200, 1720)));
    // What SDL makes up from a touch is not a second pointer.
    EXPECT_FALSE(r.events.QueueSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 200, 1720, SDL_TOUCH_MOUSEID)));
    EXPECT_TRUE(r.TakeLog().empty());
    r.runtime.Step(0.02f);
    EXPECT_EQ(r.TakeLog(), (Log{"enter A", "down A", "up A", "click A"}));

    // Fingers: the first one down is the pointer, a second one is ignored.
    auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    float fx = 200.0f / 1080, fy = 1720.0f / 1920;
    EXPECT_TRUE(r.events.QueueSdlEvent(finger(SDL_FINGERDOWN, 7, fx, fy)));
    EXPECT_FALSE(r.events.QueueSdlEvent(finger(SDL_FINGERDOWN, 8, 0.9f, 0.1f)));
    EXPECT_FALSE(r.events.QueueSdlEvent(finger(SDL_FINGERUP, 8, 0.9f, 0.1f)));
    EXPECT_TRUE(r.events.QueueSdlEvent(finger(SDL_FINGERUP, 7, fx, fy)));
    r.runtime.Step(0.02f);
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "up A", "click A"}));

    // Losing focus mid-press lets go without a click.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    r.events.QueueSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 200, 1720));
    r.events.QueueSdlEvent(focus);
    r.events.QueueSdlEvent(mouse(SDL_MOUSEBUTTONUP, 200, 1720));
    r.runtime.Step(0.02f);
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "up A"}));
    EXPECT_EQ(r.events.queuedEvents(), 0u);
}
