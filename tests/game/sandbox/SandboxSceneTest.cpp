// The Sandbox content scene, loaded from its file and drawn headless: every kind of sprite,
// a world label, particles and a UI panel with working controls.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Art/ProceduralArt.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/BuildInfo.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Register.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Register.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/HeadlessRig.h"

using namespace engine;
using namespace engine::render;

namespace {

// Loads the Sandbox scene into a headless 540 x 960 world and checks it two ways: by the pixels it
// draws and by how its controls answer pointer events. Each test builds its own SandboxRig, whose
// constructor fills the registry and the art before loading, so nothing carries over between
// tests. The picture test steps time, draws a frame and only then reads pixels. Interface
// positions are measured from the bottom up and window pixels from the top down, so they are
// flipped before use.
struct SandboxRig {
    SpriteCatalogue catalogue;
    rig::HeadlessRig r{540, 960, engine::host::Systems::Scenes | engine::host::Systems::Interface};
    content::ComponentRegistry& registry = r.host.registry();
    content::AssetDatabase& assets = r.host.assets();
    ui::EventSystem& events = r.host.events();
    content::SceneLoader& loader = r.host.scenes();
    Scene* sandbox = nullptr;

    SandboxRig() {
        // The component types and the art have to be known before LoadScene, because the scene's
        // file refers to both.
        RegisterRenderComponents(registry);
        ui::RegisterUiComponents(registry);
        Art::ProceduralArt::Install(catalogue, assets);
        // The rig's own camera stays out of the way of the scene's.
        r.camera->gameObject().SetActive(false);
        sandbox = &loader.LoadScene("Sandbox", nullptr);
    }
    template <class T>
    T& Get(const char* path) {
        // The path must name an object in the scene that holds a T. The expectations put the path
        // in the failure message, so a renamed object is easy to spot.
        GameObject* o = sandbox->Find(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // Window pixel of a UI element's centre.
    Vec2 WindowCentre(const char* path) {
        auto& rt = Get<ui::RectTransform>(path);
        Vec2 screen = rt.LocalToScreen(nullptr).Apply({rt.rect().Center(), 0}).xy();
        // Screen y grows upwards and window y downwards: a centre at screen y 100 in the 960 high
        // window is window y 860.
        return {screen.x, 960 - screen.y};
    }
};

// Samples every second pixel in both directions, with the right and bottom edges left out. A 40 x
// 40 area therefore gives 20 x 20 = 400 samples, not 1600, and thresholds must be chosen against
// that number.
int CountColour(rig::HeadlessRig& r, Rect area, bool (*match)(Color)) {
    int n = 0;
    for (int y = int(area.y); y < int(area.yMax()); y += 2)
        for (int x = int(area.x); x < int(area.xMax()); x += 2) n += match(r.Pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

TEST(SandboxScene, ShowsEverySpriteKindALabelParticlesAndAPanel) {
    SandboxRig s;
    std::set<std::string> shown;
    // Sprites are gathered by name from the live components; renderers without a sprite are
    // skipped, and the set folds repeated ones together.
    for (Component* c : s.r.runtime.liveComponents())
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && sr->sprite)
            shown.insert(sr->sprite->name());
    for (const char* name :
         {"Art/Player",        "Art/ZombieWalker", "Art/ZombieBrute",  "Art/CarRed",
          "Art/CarBlue",       "Art/CarYellow",    "Art/CarGreen",     "Art/GasStation",
          "Art/GasPump",       "Art/Wall1",        "Art/Wall2",        "Art/Wall3",
          "Art/Road",          "Art/Ground",       "Art/Coin",         "Art/ResourceRed",
          "Art/ResourceGreen", "Art/Pistol",       "Art/FlameThrower", "Art/Bullet",
          "Art/Flame",         "Art/PayCircle",    "Art/DoorOpen",     "Art/DoorClosed",
          "Art/LockShade",     "Art/LockPadlock"})
        EXPECT_TRUE(shown.count(name)) << name;

    // 29 steps of 1/60 s are about 0.48 s of game time, which gives the emitter time to have
    // particles alive when they are counted.
    for (int i = 0; i < 29; ++i) s.r.runtime.Step(1.0f / 60);
    s.r.Frame();
    EXPECT_GT(s.Get<ParticleEmitter>("Hit Sparks").particleCount(), 0);
    EXPECT_EQ(s.Get<WorldText>("Pay Circle/Progress").text, "0/10");
    EXPECT_TRUE(
        s.r.renderer->SaveScreenshot(std::filesystem::temp_directory_path() / "siege-sandbox.png"));

    // The ground is green grass, the road grey asphalt; the buy button is green and the
    // wall bar filled to 65 % from the left.
    auto grassy = [](Color c) { return c.g > c.r && c.g > c.b + 0.15f; };
    // More than 300 of the 400 samples, so up to a quarter of the corner may be something other
    // than grass.
    EXPECT_GT(CountColour(s.r, {0, 470, 40, 40}, grassy), 300);
    Color asphalt = s.r.Pixel(170, 135);  // between the red and the blue car
    EXPECT_NEAR(asphalt.r, asphalt.b, 0.1f);
    EXPECT_LT(asphalt.r, 0.45f);
    Vec2 buy = s.WindowCentre("Canvas/Panel/Buy Button");
    // The pixel lies 50 to the left of the centre. A white or grey one would fail, since green
    // must lead red by 0.3.
    Color button = s.r.Pixel(int(buy.x) - 50, int(buy.y));
    EXPECT_GT(button.g, button.r + 0.3f);
    auto& bar = s.Get<ui::RectTransform>("Canvas/Panel/Wall Bar/Fill");
    Affine2 m = bar.LocalToScreen(nullptr);
    Rect r = bar.rect();
    // The two points lie on either side of the 65 % mark: on a bar 200 wide the fill ends at 130,
    // and the samples are at 100 and 170.
    Vec2 filled = m.Apply({r.x + r.width * 0.5f, r.Center().y, 0}).xy();
    Vec2 empty = m.Apply({r.x + r.width * 0.85f, r.Center().y, 0}).xy();
    EXPECT_TRUE(
        rig::Near(s.r.Pixel(int(filled.x), int(960 - filled.y)), Color::Hex(0x3ccf4e), 0.05f));
    EXPECT_FALSE(grassy(s.r.Pixel(int(empty.x), int(960 - empty.y))));
}

TEST(SandboxScene, ItsControlsAnswerThePointer) {
    SandboxRig s;
    s.r.runtime.Step(1.0f / 60);
    auto& toggle = s.Get<ui::Toggle>("Canvas/Panel/Sound Toggle");
    auto& slider = s.Get<ui::Slider>("Canvas/Panel/Music Slider");
    auto& button = s.Get<ui::Button>("Canvas/Panel/Buy Button");
    // The starting values come from the scene; the later checks count on the toggle being on and
    // the slider being away from 0.
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    int bought = 0;
    button.onClick.AddListener([&] { ++bought; });

    Vec2 t = s.WindowCentre("Canvas/Panel/Sound Toggle");
    // A press and a release on the same spot make one click, which turns the toggle from on to
    // off.
    s.events.PointerDown(t.x, t.y);
    s.events.PointerUp(t.x, t.y);
    EXPECT_FALSE(toggle.isOn());
    Vec2 b = s.WindowCentre("Canvas/Panel/Buy Button");
    s.events.PointerDown(b.x, b.y);
    s.events.PointerUp(b.x, b.y);
    EXPECT_EQ(bought, 1);
    // Dragging the slider's handle to the far left sets it to 0.
    Vec2 h = s.WindowCentre("Canvas/Panel/Music Slider/Handle Area/Handle");
    s.events.PointerDown(h.x, h.y);
    // The pointer goes far beyond the handle's starting place, so an exact 0 also shows that the
    // value stops at its lower end.
    s.events.PointerMove(h.x - 400, h.y);
    s.events.PointerUp(h.x - 400, h.y);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // The world behind the panel is not UI; the panel is.
    EXPECT_FALSE(s.events.IsPointerOverUI(Vec2{270, 300}));
    EXPECT_TRUE(s.events.IsPointerOverUI(b));
}
