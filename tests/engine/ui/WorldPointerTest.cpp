#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldDrawable.h"
#include "support/RowName.h"
#include "tests/engine/ui/UiRig.h"

using namespace engine;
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

}  // namespace
