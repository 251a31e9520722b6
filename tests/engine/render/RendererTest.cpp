/*
 * Draws whole frames and checks the pixels that come out, for sprites, text, several cameras,
 * sorting, screenshots and windowed output. Most tests use the headless rig, place coloured
 * sprites, draw one frame and sample points chosen from the rig's scale of 20 pixels a unit.
 * Sampled rows count from the top, while world y runs upwards. The windowed and screenshot tests
 * instead rely on the runtime's step to trigger the drawing.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "tests/engine/render/HeadlessRig.h"

using namespace engine;
using namespace engine::render;
using rig::Near;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// The renderer gets a plain pointer to the sprite, so the caller's sprite must live until the last
// frame is drawn.
SpriteRenderer& Place(rig::HeadlessRig& r, Sprite& sprite, Vec3 at, const char* name = "Sprite") {
    auto& o = r.scene->CreateObject(name);
    o.transform().SetPosition(at);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = &sprite;
    return sr;
}

}  // namespace

TEST(Renderer, ASpriteShowsWhereTheCameraPutsIt) {
    rig::HeadlessRig r;
    auto red = rig::SolidSprite(kRed);  // one unit square, 20 pixels on screen
    Place(r, *red, {2, 1, 0});
    r.camera->backgroundColor = Color::Hex(0x102030);
    r.Frame();
    // World (2, 1) is 40 pixels right of and 20 up from the centre of the 200 x 200 frame.
    EXPECT_TRUE(Near(r.Pixel(140, 80), kRed));
    // The sprite spans 130 to 150 across and 70 to 90 down. This point is just inside its
    // upper-right corner, and the next is just past its right edge.
    EXPECT_TRUE(Near(r.Pixel(149, 71), kRed));
    EXPECT_TRUE(Near(r.Pixel(152, 80), Color::Hex(0x102030)));
    EXPECT_TRUE(Near(r.Pixel(100, 100), Color::Hex(0x102030)));
}

TEST(Renderer, SortsByLayerThenOrderThenHeight) {
    struct Row {
        const char* layerA;
        int orderA;
        float yA;
        const char* layerB;
        int orderB;
        float yB;
        bool aOnTop;
    };
    const Row rows[] = {
        {"Foreground", 0, 0.0f, "Background", 5, 0.0f, true},  // layer beats order
        {"Default", 1, 0.0f, "Default", 0, 0.0f, true},        // order within a layer
        {"Default", 0, -0.2f, "Default", 0, 0.2f, true},       // lower is nearer
        {"Default", 0, 0.2f, "Default", 0, -0.2f, false},
        {"Background", 9, -0.2f, "Characters", 0, 0.2f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.layerA << "/" << row.orderA << "/" << row.yA << " vs " << row.layerB
                     << "/" << row.orderB << "/" << row.yB);
        // A new rig for each row keeps sprites of earlier rows out of the picture.
        rig::HeadlessRig r;
        // Two units are 40 pixels, while the rows shift the sprites by at most 0.2 units, or 4
        // pixels, so both cover the sampled centre.
        auto red = rig::SolidSprite(kRed, 16, 16, 8);  // two units square
        auto blue = rig::SolidSprite(kBlue, 16, 16, 8);
        // A is made first in each row, so the rows where it ends on top cannot pass through
        // creation order alone.
        auto& a = Place(r, *red, {0, row.yA, 0});
        a.sortingLayer = row.layerA;
        a.sortingOrder = row.orderA;
        auto& b = Place(r, *blue, {0, row.yB, 0});
        b.sortingLayer = row.layerB;
        b.sortingOrder = row.orderB;
        r.Frame();
        EXPECT_TRUE(Near(r.Pixel(100, 100), row.aOnTop ? kRed : kBlue));
    }
}

TEST(Renderer, FlipMirrorsTheSpriteAndAlphaBlends) {
    rig::HeadlessRig r;
    // Left half red, right half green.
    auto t = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->MutablePixels()[y * 16 + x] = x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    t->MarkChanged();
    Sprite halves("halves", t, 4);  // four units wide: 80 pixels
    // The centre is at pixel 100 - 50 = 50, so the sprite spans 10 to 90 with its colour seam at
    // 50. The flipped one spans 110 to 190 with the seam at 150.
    auto& plain = Place(r, halves, {-2.5f, 0, 0});
    auto& flipped = Place(r, halves, {2.5f, 0, 0});
    flipped.flipX = true;
    auto white = rig::SolidSprite(Color::White(), 16, 16, 16);
    // Four units up is 80 pixels above the centre, which is row 20, clear of the other two
    // sprites.
    auto& faint = Place(r, *white, {0, 4, 0});
    faint.color = Color(1, 1, 1, 0.5f);
    (void)plain;
    r.Frame();
    EXPECT_TRUE(Near(r.Pixel(30, 100), kRed));  // left part of the plain one
    EXPECT_TRUE(Near(r.Pixel(65, 100), kGreen));
    EXPECT_TRUE(Near(r.Pixel(135, 100), kGreen));  // left part of the flipped one
    EXPECT_TRUE(Near(r.Pixel(170, 100), kRed));
    EXPECT_TRUE(Near(r.Pixel(100, 20), Color(0.5f, 0.5f, 0.5f)));  // half white over black
}

TEST(Renderer, TiledSpritesCoverTheirArea) {
    rig::HeadlessRig r;
    auto red = rig::SolidSprite(kRed, 16, 16, 16);
    auto& road = Place(r, *red, {0, 0, 0});
    road.drawMode = SpriteDrawMode::Tiled;
    // 9.5 units are 190 pixels, from 5 to 195, so samples at 6 and 193 are just inside and 2 is
    // outside. The height of one unit covers rows 90 to 110, which leaves row 115 black.
    road.size = {9.5f, 1};
    r.Frame();
    for (int x : {6, 50, 100, 150, 193}) EXPECT_TRUE(Near(r.Pixel(x, 100), kRed)) << x;
    EXPECT_TRUE(Near(r.Pixel(2, 100), Color::Black()));
    EXPECT_TRUE(Near(r.Pixel(100, 115), Color::Black()));
}

TEST(Renderer, CamerasDrawIntoTheirViewportsInDepthOrder) {
    rig::HeadlessRig r;
    // One pixel a unit makes it 16 units square, more than the 10 x 10 in view.
    auto red = rig::SolidSprite(kRed, 16, 16, 1);  // huge: fills any view
    Place(r, *red, {0, 0, 0});
    auto& second = r.scene->CreateObject("Inset").AddComponent<Camera>();
    // Viewport fractions start at the lower left, so this covers columns 0 to 100 and, counted
    // from the top, rows 100 to 200.
    second.viewportRect = {0, 0, 0.5f, 0.5f};
    // The higher depth draws later, so this camera's background replaces the red that the first
    // one drew there.
    second.depth = 1;
    second.backgroundColor = kBlue;
    second.clearFlags = CameraClearFlags::SolidColor;
    second.transform().SetPosition(Vec3{100, 100, -10});  // sees nothing but its background
    r.Frame();
    EXPECT_TRUE(Near(r.Pixel(50, 150), kBlue));  // lower-left quarter of the screen
    EXPECT_TRUE(Near(r.Pixel(150, 50), kRed));
}

TEST(Renderer, WorldTextDrawsGlyphs) {
    rig::HeadlessRig r;
    auto& o = r.scene->CreateObject("Label");
    auto& text = o.AddComponent<WorldText>();
    text.text = "HELLO";
    text.fontSize = 2;
    text.color = Color::White();
    r.Frame();
    // Stops here if the font could not be loaded, since the pixel count below would then fail for
    // an unrelated reason.
    ASSERT_TRUE(r.renderer->text().available()) << "DejaVu Sans is needed (fonts-dejavu-core)";
    // Counts bright pixels in a 120 x 40 box around the centre instead of comparing shapes, so the
    // test does not depend on exact glyph outlines.
    int lit = 0;
    for (int y = 80; y < 120; ++y)
        for (int x = 40; x < 160; ++x) lit += r.Pixel(x, y).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 100);
    EXPECT_TRUE(Near(r.Pixel(100, 40), Color::Black()));
}

TEST(Renderer, HeadlessDrawsOnlyWhenAScreenshotIsDue) {
    rig::HeadlessRig r;
    auto red = rig::SolidSprite(kRed);
    Place(r, *red, {0, 0, 0});
    auto file = std::filesystem::temp_directory_path() / "siege-render-test" / "shot.png";
    // A file left by an earlier run would satisfy the existence check below.
    std::filesystem::remove(file);
    r.renderer->ScheduleScreenshot(file, 3);
    for (int i = 0; i < 5; ++i) {
        // Steps the runtime directly, because the rig's Frame would draw each time and hide
        // whether the renderer drew by itself.
        r.runtime.Step(1.0f / 60);
        // Steps 0 and 1 are frames 1 and 2, before the scheduled frame 3.
        if (i < 2) {
            EXPECT_FALSE(r.renderer->hasFrame());
        }
    }
    // Still 3 after five steps: the renderer went back to not drawing once the screenshot was
    // taken.
    EXPECT_EQ(r.renderer->lastDrawnFrame(), 3);
    ASSERT_TRUE(std::filesystem::exists(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    SDL_FreeSurface(png);
}

TEST(Renderer, ScreenshotBeforeAnyFrameFailsCleanly) {
    rig::HeadlessRig r;
    // Collects what is logged, so the test can check that the failure is reported in exactly one
    // line.
    log::Capture capture;
    EXPECT_FALSE(r.renderer->SaveScreenshot(std::filesystem::temp_directory_path() / "never.png"));
    EXPECT_EQ(capture.Lines().size(), 1u);
    r.Frame();
    // A frame exists by now, so this failure comes from the path: directories cannot be created
    // under /proc.
    EXPECT_FALSE(r.renderer->SaveScreenshot("/proc/no-such-dir/shot.png"));
}

// A host with a windowed renderer of `width` x `height`. The tests run on the offscreen
// driver, so this is the windowed path with the software renderer it falls back to.
engine::host::HostOptions Windowed(int width, int height) {
    return {.systems = engine::host::Systems::Renderer,
            .headless = false,
            .window = {.width = width, .height = height}};
}

// Asks SDL for the renderer's actual state instead of reading back the engine's setting. A failed
// query is recorded as a test failure.
bool WaitsForTheDisplay(const Renderer& renderer) {
    SDL_RendererInfo info;
    EXPECT_EQ(SDL_GetRendererInfo(renderer.window().sdlRenderer(), &info), 0) << SDL_GetError();
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

TEST(Renderer, AWindowedRendererDrawsEveryFrame) {
    engine::host::FrameHost host(Windowed(120, 90));
    Runtime& runtime = host.runtime();
    Renderer* renderer = &host.renderer();
    EXPECT_FALSE(renderer->window().headless());
    EXPECT_TRUE(renderer->drawsEveryFrame());
    EXPECT_EQ(Screen::Of(runtime).width(), 120);
    auto& cam = runtime.CreateScene("S").CreateObject("Camera").AddComponent<Camera>();
    cam.backgroundColor = kGreen;
    // No explicit draw follows the steps: a windowed renderer must draw within each one, so the
    // last drawn frame is 2.
    runtime.Step(1.0f / 60);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(renderer->lastDrawnFrame(), 2);
    EXPECT_TRUE(Near(renderer->ReadPixel(60, 45), kGreen));
}

TEST(Renderer, AWindowedRendererFollowsTheVSyncSettingAHeadlessOneNeverWaits) {
    engine::host::FrameHost host(Windowed(64, 64));
    Runtime& runtime = host.runtime();
    Renderer* renderer = &host.renderer();
    // Alternates between on and off, so the loop covers changes in both directions, and includes 2
    // to show that any positive count means waiting.
    for (int count : {1, 0, 2, 0}) {
        runtime.app().vSyncCount = count;
        // The new count is applied during a step, so the flag is read only afterwards.
        runtime.Step(1.0f / 60);
        EXPECT_EQ(WaitsForTheDisplay(*renderer), count > 0) << "vSyncCount " << count;
    }

    rig::HeadlessRig headless;
    // Set explicitly, so the result shows that the headless renderer disregards the setting.
    headless.runtime.app().vSyncCount = 1;
    headless.Frame();
    EXPECT_FALSE(WaitsForTheDisplay(*headless.renderer));
}

TEST(Renderer, ASortingGroupKeepsARigsPartsBehindWhoStandsInFront) {
    for (bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "loose");
        rig::HeadlessRig r;
        auto red = rig::SolidSprite(kRed, 16, 16, 8);
        auto blue = rig::SolidSprite(kBlue, 16, 16, 8);
        // The player stands behind (higher y); its hand is ordered over its own body.
        auto& player = r.scene->CreateObject("Player");
        player.transform().SetPosition(Vec3{0, 0.5f, 0});
        auto& hand = r.scene->CreateObject("Hand", &player).AddComponent<SpriteRenderer>();
        hand.sprite = red.get();
        hand.sortingOrder = 5;
        auto& zombie = r.scene->CreateObject("Zombie");
        zombie.transform().SetPosition(Vec3{0, -0.5f, 0});
        // The local offset of 1 puts the body at world y = 0.5, the same height as the hand, so
        // the two sprites overlap completely and their own heights cannot decide.
        auto& body = r.scene->CreateObject("Body", &zombie).AddComponent<SpriteRenderer>();
        body.sprite = blue.get();
        body.transform().SetLocalPosition(Vec3{0, 1, 0});  // both cover the centre
        if (grouped) {
            player.AddComponent<SortingGroup>();
            zombie.AddComponent<SortingGroup>();
        }
        r.Frame();
        // Loose, the hand's order 5 beats the body's default and red shows. Grouped, the roots are
        // compared, and the zombie at -0.5 is in front of the player at 0.5, so blue shows.
        EXPECT_TRUE(Near(r.Pixel(100, 100), grouped ? kBlue : kRed));
    }
}
