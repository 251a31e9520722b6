/*
 * Runs a catalogue through its whole life: sprites are painted in code, PNG files from a folder
 * then replace or add to them, and the result is published to an asset database that finds them by
 * name. The order matters, because a file takes over the pivot, size and border of the painting
 * registered before it. A second test covers lookups of names that nobody registered.
 */
#include "engine/render/SpriteCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"
#include "support/PngFile.h"
#include "support/TestFolder.h"

using namespace engine;
using namespace engine::render;

namespace {

// A painted 64 x 64 sprite at 128 texels per unit with an off-centre pivot and a border.
void AddCrate(SpriteCatalogue& c) {
    c.AddPainted("Art/Crate", 64, 64, {0.5f, 0.1f}, 128,
                 [](Painter& p) {
                     p.Box({4, 4, 56, 56}, 6, Paint::Flat(Color::Hex(0x8a5a2b)));
                 },
                 {8, 8, 8, 8});
}

}  // namespace

TEST(SpriteCatalogue, PngsReplacePaintingsAndPublishedSpritesResolveAsAssets) {
    auto root = test::FolderForThisTest("catalogue");
    std::filesystem::create_directories(root / "Art" / "UI");
    // A 128 x 128 crate: twice the texels of the painted one, so twice the texels per unit.
    ASSERT_TRUE(test::WriteSolidPng(root / "Art" / "Crate.png", 128, 128, 10, 200, 30));
    ASSERT_TRUE(test::WriteSolidPng(root / "Art" / "UI" / "Extra.png", 128, 128, 10, 200, 30));
    {
        // The inner block closes the stream, so the bytes are on disk before the folder is loaded.
        std::ofstream broken(root / "Art" / "Broken.png");
        broken << "not a png";
    }

    content::AssetDatabase assets(root);
    SpriteCatalogue c;
    AddCrate(c);
    c.AddPainted("Art/Barrel", 32, 48, {0.5f, 0}, 100, [](Painter& p) {
        p.Circle({16, 24}, 14, Paint::Flat(Color::Hex(0x3d434c)));
    });
    // Taken before LoadPngs, which replaces the crate; 64 texels at 128 per unit make 0.5 units.
    Vec2 paintedSize = c.Get("Art/Crate").size();
    log::Capture capture;
    // Counts the crate and Extra, which has no painting behind it; the unreadable file is left
    // out.
    EXPECT_EQ(c.LoadPngs(root / "Art"), 2);
    c.PublishTo(assets);
    EXPECT_EQ(capture.Lines().size(), 1u);  // the broken file

    auto* crate = assets.Get<Sprite>("Art/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate, c.Find("Art/Crate"));
    EXPECT_EQ(crate->texture().At(64, 64), (Rgba{10, 200, 30, 255}));
    EXPECT_NEAR(crate->size().x, paintedSize.x, 1e-5);
    // Same pivot; the border scales with the texels.
    EXPECT_NEAR(crate->pivot().y, 0.1f, 1e-6);
    // The file has 128 / 64 = 2 times the texels, so each border of 8 becomes 16.
    EXPECT_EQ(crate->border(), (SpriteBorder{16, 16, 16, 16}));
    EXPECT_NE(assets.Get<Sprite>("Art/UI/Extra"), nullptr);
    EXPECT_NE(assets.Get<Sprite>("Art/Barrel"), nullptr);
    std::filesystem::remove_all(root);
}

TEST(SpriteCatalogue, UnknownNamesGetAPlaceholderOnce) {
    SpriteCatalogue c;
    log::Capture capture;
    Sprite& a = c.Get("Art/Nope");
    Sprite& b = c.Get("Art/Nope");
    // The placeholder is kept under the missing name, which is why the second lookup logs nothing.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(capture.Count("No sprite named 'Art/Nope'"), 1u);
    EXPECT_EQ(a.texture().At(3, 3), (Rgba{255, 0, 255, 255}));
}
