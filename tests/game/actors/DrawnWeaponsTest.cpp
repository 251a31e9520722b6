// The player fighting, drawn headless as a player sees it: the pistol's bullet on its way to a
// zombie and the flame thrower, handed over into the empty slot, burning another. The picture
// is kept in SIEGE_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ActorWorld.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestFolder.h"

namespace actors_test {
namespace {

using VornFramework::Gameplay::Weapon;
using VornFramework::Gameplay::WeaponStateType;
using json = nlohmann::json;

constexpr int kWidth = 540, kHeight = 960;

class DrawnWeapons : public ActorWorld {
protected:
    DrawnWeapons() : ActorWorld(engine::host::Systems::Renderer, kWidth, kHeight) {}

    // Window pixel (from the top-left) of a world point through the fixture's camera.
    engine::Color PixelAt(engine::Vec3 world) {
        engine::Vec3 s = Get<engine::render::Camera>("Camera")->WorldToScreenPoint(world);
        return host.renderer().ReadPixel(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
    }
};

// A zombie to shoot at: a plain actor on the enemies' layer with a walker's rig.
json Zombie(const char* name, float x, float y) {
    return {{"name", name},
            {"layer", "Enemy"},
            {"transform", {{"position", {x, y, 0}}}},
            {"components",
             {{{"type", "CircleCollider"}, {"radius", 0.35}, {"offset", {0, 0.5}}},
              {{"type", "Entity"}, {"entityType", "Static"}}}},
            {"children", {{{"name", "Art"}, {"template", "Templates/Actors/Zombie"}}}}};
}

TEST_F(DrawnWeapons, ThePistolsBulletFliesAtOneZombieWhileTheFlameBurnsAnother) {
    json objects = json::parse(R"([
      {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -10]},
       "components": [{"type": "Camera", "orthographicSize": 6,
                       "backgroundColor": "#98b562"}]},
      {"name": "Ground", "transform": {"position": [0, 2, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "Art/Ground",
         "sortingLayer": "Background", "drawMode": "Tiled", "size": [14, 18]}]},
      {"name": "Player", "template": "Templates/Player"}])");
    // One zombie beyond the flame's reach (4) but within the pistol's (6), one within both.
    objects.push_back(Zombie("Far", 2.4f, 4.6f));
    objects.push_back(Zombie("Near", -2.2f, 1.2f));
    Load(objects.dump(), R"({"player": "Player"})");
    auto* second = Get<Weapon>("Player/Weapons/Second");
    Get<VornFramework::Gameplay::WeaponManager>("Services/Weapons")
        ->GivePlayerWeapon(
            assets.Get<VornFramework::Gameplay::WeaponData>("Data/Weapons/FlameThrower"));
    // Until the flame stands at full reach with a bullet on its way to the far zombie (the
    // pistol picks either zombie each time it looks), a unit or two out.
    engine::Transform& reach = scene->Find("Player/Weapons/Second/Hand/Reach")->transform();
    auto flying = [&] {
        return scene->Find("Services/Bullets")
            ->GetComponentsInChildren<VornFramework::Managers::Gameplay::Bullet>();
    };
    double start = Now();
    auto onItsWay = [&] {
        auto b = flying();
        if (b.size() != 1)
            return false;
        engine::Vec3 at = b[0]->transform().position();
        return at.x > 1 && at.y > 2 && at.y < 3.5f;
    };
    while (!(reach.localScale().x > 3.99f && onItsWay()) && Now() - start < 10)
        runtime.Step(kFrame);
    ASSERT_EQ(second->CurrentStateType(), WeaponStateType::ContinousShooting);
    auto bullets = flying();
    ASSERT_EQ(bullets.size(), 1u) << "a bullet in flight";

    host.renderer().DrawFrame(runtime);
    auto folder = test::FolderForThisTest("drawn-weapons");
    auto png = folder / "player-shooting.png";
    ASSERT_TRUE(host.renderer().SaveScreenshot(png));
    if (const char* keep = std::getenv("SIEGE_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(keep) / "player-shooting.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // The bullet's pale core where the bullet is.
    engine::Color bullet = PixelAt(bullets[0]->transform().position());
    EXPECT_GT(bullet.r, 0.9f);
    EXPECT_GT(bullet.g, 0.8f);
    // The flame halfway along its reach, from the nozzle towards the near zombie: orange.
    engine::Vec3 nozzle = scene->Find("Player/Weapons/Second/Hand/Reach")->transform().position();
    engine::Vec3 near = scene->Find("Near")->transform().position();
    engine::Vec3 along = nozzle + (near + engine::Vec3{0, 0.5f, 0} - nozzle) * 0.35f;
    engine::Color flame = PixelAt(along);
    EXPECT_GT(flame.r, 0.8f);
    EXPECT_GT(flame.r, flame.b + 0.4f);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace actors_test
