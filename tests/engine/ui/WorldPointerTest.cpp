#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/RowName.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
using namespace engine::ui;
using Log = std::vector<std::string>;

namespace {

/// A picture in the world that draws nothing: only its place in the drawing order counts.
class Picture : public render::WorldDrawable {
public:
    void Draw(render::DrawContext&) override {}
};

/// The interface rig with a physics world and a main camera that shows 10 units of height:
/// 192 screen pixels a unit, the world's origin at the screen's centre.
struct WorldRig : uirig::UiRig {
    PhysicsWorld& world = host.physics();
    GameObject& cameraObject = scene.CreateObject("Main Camera");

    WorldRig() : UiRig(engine::host::Systems::Physics) {
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition(Vec3{0, 0, -10});
        cameraObject.AddComponent<render::Camera>().orthographicSize = 5;
    }
    /// An object at `at` that listens for pointer events, with a circle of radius 0.5 on it
    /// (or on a child of it when `colliderOnChild`).
    GameObject& Thing(const std::string& name, Vec2 at, bool colliderOnChild = false) {
        GameObject& o = scene.CreateObject(name);
        o.transform().SetPosition(at);
        Listen(o);
        GameObject& holder = colliderOnChild ? scene.CreateObject(name + "Hit", &o) : o;
        holder.AddComponent<CircleCollider>().SetRadius(0.5f);
        return o;
    }
    static Vec2 OnScreen(Vec2 at) { return {540 + 192 * at.x, 960 + 192 * at.y}; }
    void TapWorld(Vec2 at) { Tap(OnScreen(at).x, OnScreen(at).y); }
    void DownWorld(Vec2 at) { Down(OnScreen(at).x, OnScreen(at).y); }
    void MoveWorld(Vec2 at) { Move(OnScreen(at).x, OnScreen(at).y); }
    void UpWorld(Vec2 at) { Up(OnScreen(at).x, OnScreen(at).y); }
};

TEST(WorldPointer, TheInterfaceWinsAndTheRestGoesToTheColliderUnderThePointer) {
    WorldRig r;
    r.Listen(r.Box("Button", {540, 960}, {100, 100}));
    r.Thing("Crate", {0, 0});         // its middle under the button
    r.Thing("Zombie", {2, 0}, true);  // its collider sits on a child
    r.TapWorld({0, 0});
    EXPECT_EQ(r.TakeLog(), (Log{"enter Button", "down Button", "up Button", "click Button"}));
    r.TapWorld({0, 0.4f});  // the crate's edge, outside the button
    EXPECT_EQ(r.TakeLog(), (Log{"exit Button", "down Crate", "up Crate", "click Crate"}));
    r.TapWorld({2.3f, 0});  // the child takes it; the handler on its parent gets it
    EXPECT_EQ(r.TakeLog(), (Log{"down Zombie", "up Zombie", "click Zombie"}));
    EXPECT_FALSE(r.events.IsPointerOverUI()) << "a world object is not the interface";
    r.TapWorld({4, 0});
    EXPECT_TRUE(r.TakeLog().empty());
}

// Two things under the tap, drawn in some order: a picture on the thing itself or on a
// child, the collider on the thing or on a child, maybe a sorting group around it all.
struct Look {
    bool picture;
    const char* layer;
    int order;
    float y;
    bool colliderOnChild = false;
    bool pictureOnChild = false;
    int groupOrder = -1;  // none when negative
};

struct FrontCase {
    const char* name;
    Look a, b;
    const char* front;
};

struct FrontMost : ::testing::TestWithParam<FrontCase> {};

TEST_P(FrontMost, TheColliderDrawnInFrontTakesThePress) {
    const FrontCase& row = GetParam();
    WorldRig r;
    for (auto [name, look] : {std::pair{"A", row.a}, std::pair{"B", row.b}}) {
        GameObject& o = r.Thing(name, {0, look.y}, look.colliderOnChild);
        if (look.groupOrder >= 0)
            o.AddComponent<render::SortingGroup>().sortingOrder = look.groupOrder;
        if (look.picture) {
            GameObject& holder =
                look.pictureOnChild ? r.scene.CreateObject(std::string(name) + "Art", &o) : o;
            auto& p = holder.AddComponent<Picture>();
            p.sortingLayer = look.layer;
            p.sortingOrder = look.order;
        }
    }
    r.TapWorld({0, -0.1f});
    std::string f = row.front;
    EXPECT_EQ(r.TakeLog(), (Log{"down " + f, "up " + f, "click " + f}));
}

INSTANTIATE_TEST_SUITE_P(
    WorldPointer, FrontMost,
    ::testing::Values(
        FrontCase{"HigherOrder", {true, "Default", 0, 0}, {true, "Default", 1, 0}, "B"},
        FrontCase{"LayerBeforeOrder", {true, "Foreground", 0, 0}, {true, "Default", 5, 0}, "A"},
        FrontCase{"LowerIsNearer", {true, "Default", 0, -0.2f}, {true, "Default", 0, 0}, "A"},
        FrontCase{"APictureBeatsNone", {false, "", 0, -0.2f}, {true, "Background", 0, 0}, "B"},
        FrontCase{"NoPicturesLowerIsNearer", {false, "", 0, 0}, {false, "", 0, -0.2f}, "B"},
        FrontCase{"ThePictureBelowTheCollider",
                  {true, "Default", 3, 0, false, true},
                  {true, "Default", 2, 0},
                  "A"},
        FrontCase{"TheGroupAroundAHitArea",
                  {true, "Default", 0, 0, true, true, 5},
                  {true, "Default", 2, 0},
                  "A"},
        FrontCase{"AGroupDrawsAsOne",
                  {true, "Default", 9, 0, false, true, 0},
                  {true, "Default", 1, 0},
                  "B"},
        FrontCase{"EqualsMadeLaterInFront", {true, "Default", 0, 0}, {true, "Default", 0, 0}, "B"}),
    ::test::RowName{});

TEST(WorldPointer, AClickNeedsThePressAndTheReleaseOnTheSameObject) {
    WorldRig r;
    r.Thing("A", {-1, 0});
    r.Thing("B", {1, 0});
    r.Listen(r.Box("Button", {540, 1500}, {200, 200}));
    r.DownWorld({-1, 0});
    r.UpWorld({1, 0});
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "up A"}));
    r.DownWorld({-1, 0});
    r.UpWorld({0, 0});  // on nothing
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "up A"}));
    r.DownWorld({-1, 0});
    r.Up(540, 1500);  // on the button
    EXPECT_EQ(r.TakeLog(), (Log{"down A", "enter Button", "up A"}));
    r.DownWorld({0, 0});
    r.UpWorld({1, 0});
    EXPECT_EQ(r.TakeLog(), (Log{"exit Button"})) << "a press on nothing clicks nothing";
    r.DownWorld({1, 0.2f});
    r.UpWorld({1, -0.2f});
    EXPECT_EQ(r.TakeLog(), (Log{"down B", "up B", "click B"}));
}

// A catch-all area that yields to the world, on a canvas of its own over the rig's, under a
// higher canvas with a screen button; beneath it a world-space button, a tappable zombie, a
// wall that takes no presses and, on the rig's lower canvas, a backdrop button.
struct YieldRig : WorldRig {
    YieldRig() {
        GameObject& field = scene.CreateObject("Field");
        field.AddComponent<RectTransform>();
        field.AddComponent<Canvas>().sortingOrder = 5;
        GameObject& area = Box("Area", {540, 960}, {1080, 1920}, &field);
        area.GetComponent<Image>()->yieldsToWorld = true;
        Listen<uirig::DragProbe>(area);

        GameObject& hud = scene.CreateObject("Hud");
        hud.AddComponent<RectTransform>();
        hud.AddComponent<Canvas>().sortingOrder = 10;
        Listen(Box("HudButton", OnScreen({2, -2}), {100, 100}, &hud));
        Thing("Crate", {2, -2});  // under the screen button

        // A world-space button of 1 x 1 units at (-2, 2), 100 canvas units a world unit.
        GameObject& button = scene.CreateObject("WorldButton");
        button.transform().SetPosition(Vec2{-2, 2});
        button.transform().SetLocalScale({0.01f, 0.01f, 1});
        button.AddComponent<RectTransform>().sizeDelta = {100, 100};
        button.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        button.AddComponent<Image>();
        Listen(button);

        Thing("Zombie", {2, 2});
        GameObject& wall = scene.CreateObject("Wall");
        wall.transform().SetPosition(Vec2{0, -2});
        wall.AddComponent<CircleCollider>().SetRadius(0.5f);
        Listen(Box("Backdrop", OnScreen({-2, -2}), {100, 100}));
    }
    /// The log without entering and leaving, which go by elements alone.
    Log TakePresses() {
        Log out;
        for (std::string& line : TakeLog())
            if (line.rfind("enter", 0) != 0 && line.rfind("exit", 0) != 0)
                out.push_back(std::move(line));
        return out;
    }
};

struct YieldCase {
    const char* name;
    Vec2 at;  // in the world
    const char* taker;
    bool overUi;
};

struct YieldingArea : ::testing::TestWithParam<YieldCase> {};

TEST_P(YieldingArea, TakesOnlyThePressesNothingInTheWorldTakes) {
    const YieldCase& row = GetParam();
    YieldRig r;
    r.TapWorld(row.at);
    std::string t = row.taker;
    EXPECT_EQ(r.TakePresses(), (Log{"down " + t, "up " + t, "click " + t}));
    EXPECT_EQ(r.events.IsPointerOverUI(), row.overUi);
}

INSTANTIATE_TEST_SUITE_P(
    WorldPointer, YieldingArea,
    ::testing::Values(YieldCase{"AWorldSpaceButtonUnderIt", {-2, 2}, "WorldButton", true},
                      YieldCase{"ATappableColliderUnderIt", {2, 2}, "Zombie", false},
                      YieldCase{"AColliderWithoutHandlers", {0, -2}, "Area", true},
                      YieldCase{"NothingUnderIt", {-2, 4}, "Area", true},
                      YieldCase{"AScreenButtonOverIt", {2, -2}, "HudButton", true},
                      YieldCase{"AScreenButtonBelowIt", {-2, -2}, "Area", true}),
    ::test::RowName{});

TEST(WorldPointer, AYieldingAreaKeepsTheDragItTookWhenItCrossesTheWorld) {
    YieldRig r;
    r.DownWorld({-2, 4});
    r.MoveWorld({2, 2});
    r.UpWorld({2, 2});
    EXPECT_EQ(r.TakePresses(),
              (Log{"down Area", "begin Area", "drag Area", "up Area", "end Area"}));
    // A press that went to the zombie is the zombie's to the end, over the area or not.
    r.DownWorld({2, 2});
    r.UpWorld({-2, 4});
    EXPECT_EQ(r.TakePresses(), (Log{"down Zombie", "up Zombie"}));
}

}  // namespace
