// The game's painted sprites: every one content files name is there and visible, the kinds
// look apart, and start-up lets a PNG take a painting's place.
#include "Art/ProceduralArt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/AssetDatabase.h"
#include "engine/render/SpriteCatalogue.h"
#include "support/PngFile.h"
#include "support/TestFolder.h"

using namespace engine;
using namespace engine::render;
using Art::ProceduralArt;

namespace {

// The sprites content files rely on.
const char* const kGameSprites[] = {
    "Art/Player",
    "Art/PlayerHand",
    "Art/ZombieWalker",
    "Art/ZombieBrute",
    "Art/ZombieRunner",
    "Art/CarRed",
    "Art/CarBlue",
    "Art/CarYellow",
    "Art/CarGreen",
    "Art/GasStation",
    "Art/GasStationLevel1",
    "Art/GasStationLevel2",
    "Art/GasStationLevel3",
    "Art/GasPump",
    "Art/Wall1",
    "Art/Wall2",
    "Art/Wall3",
    "Art/Road",
    "Art/Ground",
    "Art/Coin",
    "Art/ResourceRed",
    "Art/ResourceGreen",
    "Art/Pistol",
    "Art/FlameThrower",
    "Art/Bullet",
    "Art/Flame",
    "Art/PayCircle",
    "Art/DoorOpen",
    "Art/DoorClosed",
    "Art/LockShade",
    "Art/LockPadlock",
    "Art/LockTape",
    "Art/JoystickBackground",
    "Art/JoystickHandle",
    "Art/UI/IconPause",
    "Art/UI/IconCoin",
    "Art/UI/Button",
    "Art/UI/ButtonGreen",
    "Art/UI/Panel",
    "Art/UI/White",
    "Art/UI/Circle",
    "Art/UI/Checkbox",
    "Art/UI/Checkmark",
    "Art/UI/SliderHandle",
    "Art/UI/RoundedBar",
    "Art/Particle",
};

// Mean colour of the opaque texels, and how many there are.
Color MeanColour(const Texture& t, int& opaque) {
    // Channel sums stay on the 0 to 255 scale until the end. Two counted texels with red 255 and 0
    // give 255 / 2 / 255 = 0.5.
    float r = 0, g = 0, b = 0;
    opaque = 0;
    for (const Rgba& p : t.pixels()) {
        // Texels less than about half opaque are left out, so soft edges and empty surroundings do
        // not pull the mean: alpha 127 is skipped, 128 counts.
        if (p.a < 128)
            continue;
        r += p.r;
        g += p.g;
        b += p.b;
        ++opaque;
    }
    // Avoids dividing by zero for a fully transparent texture; the caller can tell from the count
    // of 0.
    if (!opaque)
        return Color::Clear();
    return {r / opaque / 255, g / opaque / 255, b / opaque / 255, 1};
}

}  // namespace

TEST(ProceduralArt, HoldsEveryGameSpriteWithVisiblePixels) {
    SpriteCatalogue c;
    ProceduralArt::AddAll(c);
    for (const char* name : kGameSprites) {
        // Adds the sprite's name to any failure inside the loop, which would otherwise not say
        // which one it was.
        SCOPED_TRACE(name);
        Sprite* s = c.Find(name);
        // Ends the whole test at the first missing name, because the lines below use the pointer.
        ASSERT_NE(s, nullptr);
        int opaque = 0;
        MeanColour(s->texture(), opaque);
        // More than a twentieth of the texels must be opaque. A 64 x 64 texture has 4096, and 4096
        // / 20 is 204 in whole numbers, so it needs at least 205.
        EXPECT_GT(opaque, s->texture().width() * s->texture().height() / 20);
        EXPECT_GT(s->pixelsPerUnit(), 0);
    }
}

TEST(ProceduralArt, ZombiesCarsAndCoinsLookApart) {
    SpriteCatalogue c;
    ProceduralArt::AddAll(c);
    // Required by MeanColour as an output, but the counts are not used in this test.
    int n = 0;
    Color zombie = MeanColour(c.Get("Art/ZombieWalker").texture(), n);
    Color coin = MeanColour(c.Get("Art/Coin").texture(), n);
    Color car = MeanColour(c.Get("Art/CarBlue").texture(), n);
    // Green-ish, gold and blue on average, and of clearly different sizes.
    EXPECT_GT(coin.r, coin.b + 0.3f);
    EXPECT_GT(car.b, car.r + 0.1f);
    EXPECT_GT(zombie.g, zombie.b);
    // Compares the sprites' own sizes rather than texture widths, so the resolution of a painting
    // does not decide the result.
    Vec2 coinSize = c.Get("Art/Coin").size(), carSize = c.Get("Art/CarBlue").size(),
         zombieSize = c.Get("Art/ZombieWalker").size();
    EXPECT_GT(carSize.x, 3 * coinSize.x);
    EXPECT_GT(zombieSize.y, 2 * coinSize.y);
    EXPECT_GT(carSize.x, zombieSize.x * 1.5f);
}

TEST(ProceduralArt, InstallPutsPngsInPlaceOfPaintingsAndPublishesEverySprite) {
    auto root = test::FolderForThisTest("art");
    std::filesystem::create_directories(root / "Art");
    // A 128 x 128 coin: twice the texels of the painted one, so twice the texels per unit.
    ASSERT_TRUE(test::WriteSolidPng(root / "Art" / "Coin.png", 128, 128, 10, 200, 30));
    // A second catalogue that Install never touches keeps the painted coin's size for the
    // comparison below.
    SpriteCatalogue painted;
    ProceduralArt::AddAll(painted);

    content::AssetDatabase assets(root);
    SpriteCatalogue c;
    ProceduralArt::Install(c, assets);
    // Asked of the asset database, not the catalogue, to show that Install published the sprite
    // there, under its name without ".png".
    auto* coin = assets.Get<Sprite>("Art/Coin");
    ASSERT_NE(coin, nullptr);
    // The file is one solid colour, so a single texel in the middle shows that its pixels replaced
    // the painting.
    EXPECT_EQ(coin->texture().At(64, 64), (Rgba{10, 200, 30, 255}));
    // Size is texels divided by texels per unit. With both doubled the quotient stays the same, so
    // a sharper PNG does not change how large the coin appears.
    EXPECT_NEAR(coin->size().x, painted.Get("Art/Coin").size().x, 1e-5);
    // The folder holds just the coin's PNG, so the other names can be found only if their
    // paintings were published.
    for (const char* name : kGameSprites) EXPECT_NE(assets.Get<Sprite>(name), nullptr) << name;
    std::filesystem::remove_all(root);
}
