// Weapons: the target search, aiming (and its vertical swap and lock), the three-second return
// to rest, bullets and their single use, the reload, the ray's grow, hold and shrink,
// equipping an empty slot through the weapon manager, and the weapon spot's bob.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ActorWorld.h"
#include "Core/Managers/Pooling/BulletPoolManager.h"
#include "Station/WeaponSpot.h"
#include "VornFramework/Gameplay/Weapons/Weapon.h"
#include "VornFramework/Gameplay/Weapons/WeaponData.h"
#include "VornFramework/Gameplay/Weapons/WeaponManager.h"
#include "VornFramework/Managers/Gameplay/Bullet.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "VornFramework/Managers/Gameplay/Player.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "support/RowName.h"

namespace actors_test {
namespace {

using VornFramework::Gameplay::BulletTypeWeaponData;
using VornFramework::Gameplay::MeleeTypeWeaponData;
using VornFramework::Gameplay::Weapon;
using VornFramework::Gameplay::WeaponData;
using VornFramework::Gameplay::WeaponStateType;
using VornFramework::Managers::Gameplay::Bullet;
using VornFramework::Managers::Gameplay::Entity;
using json = nlohmann::json;

/// What an enemy's hit area does with a bullet: asks it, and counts the hits it was granted.
class HitArea : public engine::Component {
public:
    int hits = 0;
    int refused = 0;

protected:
    void OnTriggerBegin(engine::Collider& other) override {
        // CanHitEnemy is not a plain question: a yes uses the bullet up. It is therefore asked
        // once per contact, and the answer picks the counter that goes up.
        if (auto* bullet = other.gameObject().GetComponent<Bullet>())
            (bullet->CanHitEnemy() ? hits : refused)++;
    }
};

/// A weapon on its own at the origin: the hand, its pictures, the muzzle half a unit ahead and
/// the ray's parts. `fields` adds to (or replaces) the weapon's editor fields.
json Gun(const json& fields) {
    // The defaults make an automatic pistol. The rest rotation of 10 degrees differs from the
    // angles the tests aim at, so a hand that has gone back to rest can be told from one that
    // still points at a target.
    json weapon = {{"type", "Weapon"},
                   {"collisionLayer", {"Enemy"}},
                   {"WeaponData", {"Data/Weapons/Pistol"}},
                   {"bulletParent", "Gun/Hand/Muzzle"},
                   {"handParent", "Gun/Hand"},
                   {"handImage", "Gun/Hand/HandImage"},
                   {"weaponImage", "Gun/Hand/Image"},
                   {"flameMain", "Gun/Hand/Reach/Flame"},
                   {"flameScaleParent", "Gun/Hand/Reach"},
                   {"laserAnimation", "Gun/Hand/Reach/Flame/Glow"},
                   {"_startRotation", {0, 0, 10}}};
    // An argument written as {} arrives as a null value, not as an empty object, and update throws
    // on null. The check lets LoadGun({}) mean the plain defaults. The merge is shallow, so a
    // WeaponData list in the fields replaces the default list as a whole.
    if (fields.is_object())
        weapon.update(fields);
    // The ray's parent starts at zero size and its flame inactive, so a flame seen later was
    // switched on and grown by the weapon. HandImage starts disabled for a similar reason: the
    // melee test expects to find it enabled.
    json gun = json::parse(R"({"name": "Gun", "children": [{"name": "Hand", "children": [
        {"name": "Image", "components": [{"type": "SpriteRenderer"}]},
        {"name": "HandImage", "components": [{"type": "SpriteRenderer", "enabled": false}]},
        {"name": "Muzzle", "transform": {"position": [0.5, 0, 0]}},
        {"name": "Reach", "transform": {"scale": [0, 0, 1]}, "children": [
           {"name": "Flame", "active": false, "children": [
              {"name": "Glow", "template": "Templates/Actors/Flame"}]}]}]}]})");
    gun["components"] = json::array({weapon});
    return gun;
}

/// A target: a plain actor on the enemies' layer, with a hit area that takes bullets.
json Target(const std::string& name, float x, float y) {
    // The json library turns a brace list into an object when its elements are all pairs that
    // begin with a string, and into an array otherwise. The components stay an array because their
    // elements are objects; keep the brace levels when adding one.
    return {{"name", name},
            {"layer", "Enemy"},
            {"transform", {{"position", {x, y, 0}}}},
            {"components",
             {{{"type", "CircleCollider"}, {"radius", 0.3}, {"isTrigger", true}},
              {{"type", "Entity"}, {"entityType", "Static"}},
              {{"type", "HitArea"}}}}};
}

class WeaponWorld : public ActorWorld {
protected:
    // Prepares two extra weapons before any scene loads, so the scene texts can name them. The
    // locked pistol is a copy, which leaves the shared pistol data unchanged for the tests that
    // use it.
    WeaponWorld() {
        registry.Register<HitArea>("HitArea");
        auto locked = std::make_unique<BulletTypeWeaponData>();
        const auto* pistol = assets.Get<BulletTypeWeaponData>("Data/Weapons/Pistol");
        *locked = *pistol;
        locked->LockRotation = true;
        assets.Add("Test/LockedPistol", std::move(locked));
        auto melee = std::make_unique<MeleeTypeWeaponData>();
        melee->weaponImage = pistol->weaponImage;
        // Asks for a collider on the weapon's picture. The picture is borrowed from the pistol, so
        // the expected collider size is known.
        melee->addColliderToTheWeapon = true;
        assets.Add("Test/Knife", std::move(melee));
    }

    // The gun stands at the origin, so a target's coordinates are also its offset from the hand.
    // Both pointers are null until this has run.
    void LoadGun(const json& fields, const std::vector<json>& targets = {}) {
        json objects = json::array({Gun(fields)});
        for (auto& t : targets) objects.push_back(t);
        Load(objects.dump());
        gun = Get<Weapon>("Gun");
        hand = &scene->Find("Gun/Hand")->transform();
    }
    WeaponStateType StateOf() const { return gun->CurrentStateType(); }
    /// Bullets in flight now.
    std::vector<Bullet*> Flying() const {
        return scene->Find("Services/Bullets")->GetComponentsInChildren<Bullet>();
    }
    /// Steps frames until `done` holds or `seconds` pass; the game time it took.
    template <class F>
    double Until(F done, double seconds) {
        // Running out of time is not reported, so a caller that needs the condition has to check
        // it again afterwards. The time returned can exceed the limit by up to one frame.
        double start = Now();
        while (!done() && Now() - start < seconds) runtime.Step(kFrame);
        return Now() - start;
    }
    // Folds an angle into -180 to 180, so a difference that is a whole turn off counts as none:
    // 270 against -90 gives 0.
    static float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

    Weapon* gun = nullptr;
    engine::Transform* hand = nullptr;
};

// ---- the target search -------------------------------------------------------------------

TEST_F(WeaponWorld, PicksAnyTargetInRangeWithEqualChanceAndNeverAnInactiveOne) {
    // The range is 6 and targets have a radius of 0.3. C at 5.9 is still inside, Far at 6.4 begins
    // at 6.1 and is out, and Off is near enough but gets deactivated.
    LoadGun({{"shootingMode", "manual"}},
            {Target("A", 2, 0), Target("B", 0, 3), Target("C", -5.9f, 0), Target("Off", 1, 1),
             Target("Far", 0, 6.4f)});
    scene->Find("Off")->SetActive(false);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 300; ++i) {
        // A manual weapon searches again each frame, so 300 frames are 300 draws. An even choice
        // gives about 100 per target, with a spread of about 8, which puts the limit of 60 far
        // below normal chance.
        runtime.Step(kFrame);
        ASSERT_NE(gun->closestTarget(), nullptr);
        chosen[gun->closestTarget()->gameObject().name()]++;
    }
    // Checked before the loop below, because indexing a map adds any name it lacks and would spoil
    // the count.
    EXPECT_EQ(chosen.size(), 3u) << "the edge of the range counts; inactive and far ones do not";
    for (const char* name : {"A", "B", "C"}) EXPECT_GT(chosen[name], 60) << name;
    EXPECT_EQ(StateOf(), WeaponStateType::LookingForTarget) << "a manual weapon only aims";
    EXPECT_TRUE(Flying().empty());
}

struct AimRow {
    const char* name;
    float x, y;
    bool swapped;
    // What the hand should show, which for a swapped weapon is the target's direction plus 180
    // degrees.
    float angle;
    bool mirrored;  // the hand's art flipped across its length, pointing left
};

class WeaponAim : public WeaponWorld, public ::testing::WithParamInterface<AimRow> {};

TEST_P(WeaponAim, TurnsTheHandToTheTargetInAFifthOfASecondAndShootsAtIt) {
    const AimRow& row = GetParam();
    LoadGun({{"isVerticallySwapped", row.swapped}}, {Target("T", row.x, row.y)});
    // One frame is enough for the search to pick the target and begin the turn. The 0.2 s that
    // follow are the whole turn.
    runtime.Step(kFrame);
    EXPECT_TRUE(gun->isRotating());
    Step(0.2);
    EXPECT_NEAR(Wrapped(hand->rotation() - row.angle), 0, 0.01);
    // Mirroring changes the sign of y and nothing else, so the size is checked separately. A hand
    // turned past the vertical would otherwise show its picture upside down.
    EXPECT_EQ(hand->localScale().y < 0, row.mirrored);
    EXPECT_FLOAT_EQ(std::fabs(hand->localScale().y), 1);
    double waited = Until([&] { return !Flying().empty(); }, 1);
    ASSERT_FALSE(Flying().empty());
    EXPECT_LE(waited, kFrame * 2);
    // The bullet flies at the target whatever the hand shows.
    engine::Vec2 v = Flying()[0]->_rigidbody2D->velocity();
    engine::Vec3 muzzle = scene->Find("Gun/Hand/Muzzle")->transform().position();
    // The heading is measured from the muzzle, not from the hand's centre or its angle. In the
    // UpSwapped row the hand points down and the muzzle lies at (0, -0.5), yet the bullet has to
    // go up to (0, 3).
    float heading = std::atan2(row.y - muzzle.y, row.x - muzzle.x);
    EXPECT_NEAR(std::atan2(v.y, v.x), heading, 1e-3);
    EXPECT_NEAR(std::hypot(v.x, v.y), 14, 1e-3);
}

// Mirroring follows the shown angle, not the side the target is on. DownLeftSwapped aims at 225,
// and 225 + 180 = 405 shows as 45, which points right and stays unmirrored. RightSwapped shows 180
// and is mirrored. Straight up and straight down, 90 and 270, are not mirrored.
INSTANTIATE_TEST_SUITE_P(Rows, WeaponAim,
                         ::testing::Values(AimRow{"Right", 3, 0, false, 0, false},
                                           AimRow{"Up", 0, 3, false, 90, false},
                                           AimRow{"UpLeft", -2, 2, false, 135, true},
                                           AimRow{"Left", -3, 0, false, 180, true},
                                           AimRow{"RightSwapped", 3, 0, true, 180, true},
                                           AimRow{"UpSwapped", 0, 3, true, 270, false},
                                           AimRow{"DownLeftSwapped", -2, -2, true, 45, false}),
                         test::RowName{});

TEST_F(WeaponWorld, ALockedWeaponHoldsItsHandUpAndStillShootsAtTheTarget) {
    LoadGun({{"WeaponData", {"Test/LockedPistol"}}}, {Target("T", 3, 0)});
    Step(0.3);
    EXPECT_NEAR(hand->localRotation(), 90, 0.01);
    ASSERT_FALSE(Flying().empty());
    engine::Vec2 v = Flying()[0]->_rigidbody2D->velocity();
    engine::Vec3 muzzle = scene->Find("Gun/Hand/Muzzle")->transform().position();
    EXPECT_NEAR(muzzle.y, 0.5, 1e-3) << "the muzzle went up with the hand";
    // With the hand held up the muzzle is at (0, 0.5), so a shot at (3, 0) has to slope down by
    // about 9.5 degrees.
    EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(-muzzle.y, 3 - muzzle.x), 1e-3);
    scene->Find("T")->SetActive(false);
    // Longer than the three seconds after which an unlocked hand goes back to rest. This hand
    // would then show 10 degrees instead of 90.
    Step(3.5);
    EXPECT_NEAR(hand->localRotation(), 90, 0.01) << "a locked hand is never sent to rest";
}

TEST_F(WeaponWorld, AManualWeaponTurnsAfreshEveryFrameSnappingThePreviousTurnToItsEnd) {
    LoadGun({{"shootingMode", "manual"}}, {Target("T", 0, 3)});
    runtime.Step(kFrame);
    EXPECT_TRUE(gun->isRotating());
    // One frame into the turn the hand is still short of 90. That makes the jump caused by the
    // next search visible.
    EXPECT_LT(hand->rotation(), 89);
    gun->FindClosestTarget(false, 0);  // a new turn: the last one jumps to its end first
    EXPECT_NEAR(hand->rotation(), 90, 0.01);
    Step(2);
    EXPECT_TRUE(gun->isRotating()) << "it never stops turning";
    EXPECT_EQ(StateOf(), WeaponStateType::LookingForTarget);
    // A manual weapon does not leave the search on its own; this call is what takes it to
    // Shooting, and it needs a live target.
    gun->StartShooting();
    EXPECT_EQ(StateOf(), WeaponStateType::Shooting);
}

TEST_F(WeaponWorld, ReturnsToRestThreeSecondsAfterLookingWithoutATarget) {
    LoadGun({}, {Target("T", 3, 3)});
    Step(0.3);
    EXPECT_NEAR(hand->rotation(), 45, 0.01);
    scene->Find("T")->SetActive(false);
    // The next search starts after the reload, with no target.
    Until([&] { return StateOf() == WeaponStateType::LookingForTarget; }, 1);
    // The three seconds run from the search that found nothing, not from the moment the target
    // went away. At 2.9 s the hand still points at 45 degrees, where the target at (3, 3) used to
    // be.
    Step(2.9);
    EXPECT_NEAR(hand->rotation(), 45, 0.01);
    Step(0.2);
    EXPECT_NEAR(hand->rotation(), 10, 0.5) << "back at the rest rotation";
}

TEST_F(WeaponWorld, StartShootingWithoutALiveTargetLooksAgainAndWithoutDataUnequips) {
    LoadGun({{"shootingMode", "manual"}}, {Target("T", 2, 0)});
    runtime.Step(kFrame);
    scene->Find("T")->SetActive(false);
    // Leaves the searching state first, so that finding the weapon in LookingForTarget afterwards
    // is the work of StartShooting and not a leftover.
    gun->ReloadWeapon();
    gun->StartShooting();
    EXPECT_EQ(StateOf(), WeaponStateType::LookingForTarget);
    // An empty data list is checked ahead of the target: the weapon goes to Unequipped instead of
    // looking again.
    gun->WeaponData.clear();
    gun->StartShooting();
    EXPECT_EQ(StateOf(), WeaponStateType::Unequipped);
    Step(0.2);  // the search of a weapon without data reads nothing
}

// ---- bullets and the reload ------------------------------------------------------------------

struct ReloadRow {
    const char* name;
    float interval;
};

class WeaponReload : public WeaponWorld, public ::testing::WithParamInterface<ReloadRow> {};

// Measures the time between shots for three reload lengths. The turn is part of the cycle even
// when the target stands still, so a reload of 0 still leaves 0.2 s between shots, and 0.5 gives
// 0.7.
TEST_P(WeaponReload, FiresOncePerTurnAndReload) {
    auto data = std::make_unique<BulletTypeWeaponData>(
        *assets.Get<BulletTypeWeaponData>("Data/Weapons/Pistol"));
    data->shootIntervalInSeconds = GetParam().interval;
    assets.Add("Test/Reload", std::move(data));
    LoadGun({{"WeaponData", {"Test/Reload"}}}, {Target("T", 0, 20)});  // beyond every bullet
    scene->Find("T")->transform().SetPosition(engine::Vec3{0, 5, 0});
    std::vector<double> shots;
    size_t seen = 0;
    // The limit of 5 s ends the loop if the weapon stops firing. The slowest row needs three gaps
    // of about 1.2 s after its first shot and fits within it.
    while (shots.size() < 4 && Now() < 5) {
        runtime.Step(kFrame);
        auto* pool = Get<Core::Managers::Pooling::BulletPoolManager>("Services/BulletPool");
        const auto* bullets = pool->PoolOf({"Templates/Bullet"});
        // There may be no pool for this bullet before the first shot, hence the fallback to 0. A
        // rise in the number of used bullets marks a shot.
        size_t made = bullets ? static_cast<size_t>(bullets->CountUsedItems()) : 0;
        if (made > seen)
            shots.push_back(Now());
        // Stored when the number falls as well. A bullet that has gone back to the pool lowers it,
        // and the next shot must still count as a rise.
        seen = made;
    }
    ASSERT_EQ(shots.size(), 4u);
    // A cycle: the whole reload, then the whole 0.2 s turn, then the next step fires.
    for (size_t i = 1; i < shots.size(); ++i) {
        // The lower bound shows that reload and turn run one after the other and do not overlap.
        // The upper bound allows a single extra frame, since a shot can fall only on a frame.
        double gap = shots[i] - shots[i - 1];
        EXPECT_GE(gap, GetParam().interval + 0.2 - 1e-4) << i;
        EXPECT_LE(gap, GetParam().interval + 0.2 + kFrame + 1e-4) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, WeaponReload,
                         ::testing::Values(ReloadRow{"Pistol", 0.5f}, ReloadRow{"Slow", 1.0f},
                                           ReloadRow{"Instant", 0.0f}),
                         test::RowName{});

TEST_F(WeaponWorld, ABulletIsUsedOnceWhenTwoHitAreasAskInOneStep) {
    // The two areas overlap and their near edges, at 2.7 and 2.8, are 0.1 apart. A bullet at 14
    // units a second covers that in about 7 ms, so both can ask about the same bullet.
    LoadGun({}, {Target("First", 3, 0), Target("Second", 3.1f, 0)});
    scene->Find("Second")->SetActive(false);  // aim at the first alone
    // The turn takes 0.2 s, so the shot at First is already on its way when Second comes back. The
    // next shot is at least 0.7 s after it, so a single bullet is involved in the counts below.
    Step(0.3);
    scene->Find("Second")->SetActive(true);
    Step(0.3);
    auto* first = Get<HitArea>("First");
    auto* second = Get<HitArea>("Second");
    EXPECT_EQ(first->hits + second->hits, 1);
    EXPECT_EQ(first->refused + second->refused, 1) << "the later ask gets no";
    EXPECT_TRUE(Flying().empty()) << "the bullet went back to the pool at once";
}

TEST_F(WeaponWorld, ABulletStopsAtTheFirstThingThatIsNoEnemyOrWhenItsFlightRunsOut) {
    // A thin post between the muzzle and the target, which a bullet at 14 units a second
    // crosses within one step.
    LoadGun({}, {Target("T", 5, 0),
                 {{"name", "Post"},
                  {"transform", {{"position", {2.5, 0, 0}}}},
                  {"components", {{{"type", "BoxCollider"}, {"size", {0.05, 2}}}}}}});
    Step(0.6);
    EXPECT_EQ(Get<HitArea>("T")->hits, 0) << "the post took it";
    EXPECT_TRUE(Flying().empty());
    // Once the post is gone, a target that takes no hits: the bullet flies on until its
    // flight runs out, twice the range at its speed (12 / 14 s).
    scene->Find("Post")->SetActive(false);
    // With its hit area disabled the target still draws fire, but nothing asks the bullet whether
    // it may hit, so nothing uses it up.
    scene->Find("T")->GetComponent<HitArea>()->SetEnabled(false);
    Until([&] { return !Flying().empty(); }, 1);
    ASSERT_EQ(Flying().size(), 1u);
    Bullet* bullet = Flying()[0];
    // The flight lasts 12 / 14 = 0.857 s. The first check comes at about 0.757 s and the second at
    // about 0.877 s, one on each side of the end. The pointer can still be read then, because a
    // spent bullet is deactivated for reuse and not destroyed.
    Step(12.0 / 14 - 0.1);
    EXPECT_TRUE(bullet->gameObject().activeSelf());
    Step(0.12);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
}

// ---- the ray -------------------------------------------------------------------------------

TEST_F(WeaponWorld, TheRayGrowsToItsRangeHoldsThenReloadsWhileItShrinks) {
    LoadGun({{"WeaponData", {"Data/Weapons/FlameThrower"}}}, {Target("T", 2, 0)});
    engine::Transform& reach = scene->Find("Gun/Hand/Reach")->transform();
    Until([&] { return StateOf() == WeaponStateType::ContinousShooting; }, 1);
    // The firing state begins while the hand may still be turning, and the ray waits for the turn.
    // The times below are counted from its end, plus two frames for the flame to come on.
    Until([&] { return !gun->isRotating(); }, 1);
    Step(2 * kFrame);
    EXPECT_TRUE(scene->Find("Gun/Hand/Reach/Flame")->activeInHierarchy());
    EXPECT_EQ(Get<engine::anim::SkeletonAnimation>("Gun/Hand/Reach/Flame/Glow")
                  ->state()
                  .GetCurrent(0)
                  ->animationName(),
              "Idle");
    Step(0.3);
    EXPECT_NEAR(reach.localScale().x, 4, 1e-3);
    EXPECT_NEAR(reach.localScale().y, 4, 1e-3);
    // The ray has burned for about 1.4 s here and is still at its full range of 4. The next 0.2 s
    // take it past the end of the hold, and the weapon changes to Reload.
    Step(1.1);
    EXPECT_EQ(StateOf(), WeaponStateType::ContinousShooting) << "held for 1.2 s";
    EXPECT_NEAR(reach.localScale().x, 4, 1e-3);
    Step(0.2);
    EXPECT_EQ(StateOf(), WeaponStateType::Reload);
    // The shrinking runs during the reload and takes about a second. Half a second in, the size
    // has to lie clearly between 4 and 0, which rules out a ray that vanishes at once.
    Step(0.5);
    EXPECT_GT(reach.localScale().x, 0.5);
    EXPECT_LT(reach.localScale().x, 3.5);
    Step(0.6);
    EXPECT_NEAR(reach.localScale().x, 0, 1e-3);
    EXPECT_TRUE(scene->Find("Gun/Hand/Reach/Flame")->activeInHierarchy())
        << "the flame stays on at no size";
}

// ---- equipping -----------------------------------------------------------------------------

TEST_F(WeaponWorld, AnEmptySlotWaitsUnequippedUntilAHandedOverWeaponArmsIt) {
    Load(json::array({{{"name", "Player"}, {"template", "Templates/Player"}}, Target("T", 1, 3)})
             .dump(),
         R"({"player": "Player"})");
    auto* player = Get<VornFramework::Managers::Gameplay::Player>("Player");
    // The slots are read by index right below, so the test stops here if the template has another
    // number of them. The first comes with a pistol, the second without data.
    ASSERT_EQ(player->weaponsSlots.size(), 2u);
    Weapon* pistol = player->weaponsSlots[0];
    Weapon* second = player->weaponsSlots[1];
    runtime.Step(kFrame);
    EXPECT_TRUE(second->isSlotEmpty());
    EXPECT_EQ(second->CurrentStateType(), WeaponStateType::Unequipped);
    EXPECT_NE(pistol->CurrentStateType(), WeaponStateType::Unequipped);

    auto* flame = assets.Get<WeaponData>("Data/Weapons/FlameThrower");
    // The manager looks for an empty slot and arms the weapon already there. The pointer taken
    // before the call therefore stays valid and shows the new data.
    Get<VornFramework::Gameplay::WeaponManager>("Services/Weapons")->GivePlayerWeapon(flame);
    EXPECT_EQ(second->CurrentData(), flame);
    EXPECT_NE(second->CurrentStateType(), WeaponStateType::Unequipped);
    engine::Transform& reach = scene->Find("Player/Weapons/Second/Hand/Reach")->transform();
    Step(0.6);
    EXPECT_GT(reach.localScale().x, 1) << "the handed-over flame thrower burns";
    EXPECT_GE(Get<HitArea>("T")->hits, 1) << "and the pistol goes on shooting";

    // With no empty slot left a weapon handed over is dropped.
    auto* pistolData = assets.Get<WeaponData>("Data/Weapons/Pistol");
    // Both slots are taken now. The second must keep its flame thrower, and the pistol's list must
    // not grow beyond its one entry.
    Get<VornFramework::Gameplay::WeaponManager>("Services/Weapons")->GivePlayerWeapon(pistolData);
    EXPECT_EQ(second->CurrentData(), flame);
    EXPECT_EQ(pistol->WeaponData.size(), 1u);
}

TEST_F(WeaponWorld, DisablingMidTurnLetsTheWeaponFireWhenEnabledAgain) {
    LoadGun({}, {Target("T", 3, 0)});
    runtime.Step(kFrame);
    // The state is Shooting as soon as a target is found, while the hand is still turning. The
    // shot itself waits for the turn to end.
    ASSERT_EQ(StateOf(), WeaponStateType::Shooting);
    ASSERT_TRUE(gun->isRotating());
    scene->Find("Gun")->SetActive(false);
    // Disabling cuts the turn short and has to clear this flag too. If it stayed set with no turn
    // left to end it, the shot would keep waiting after the weapon is enabled again.
    EXPECT_FALSE(gun->isRotating());
    scene->Find("Gun")->SetActive(true);
    Step(2 * kFrame);
    EXPECT_EQ(Flying().size(), 1u);
}

TEST_F(WeaponWorld, AMeleePictureGetsOneTriggerOfItsSizeHoweverOftenItIsEquipped) {
    LoadGun({{"WeaponData", {"Test/Knife"}}});
    const auto* knife = assets.Get<WeaponData>("Test/Knife");
    // The load has already equipped the knife once, so these two calls are the second and third
    // time. Each must find the collider that is there and not add another.
    gun->EquipWeapon(knife);
    gun->EquipWeapon(knife);
    auto colliders = scene->Find("Gun/Hand/Image")->GetComponents<engine::BoxCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_TRUE(colliders[0]->isTrigger());
    EXPECT_NEAR(colliders[0]->size().x, 1.0, 1e-3) << "the pistol's picture is a unit wide";
    EXPECT_EQ(Get<engine::render::SpriteRenderer>("Gun/Hand/Image")->sprite, knife->weaponImage);
    EXPECT_TRUE(Get<engine::render::SpriteRenderer>("Gun/Hand/HandImage")->enabled());
}

// ---- the weapon spot -----------------------------------------------------------------------

TEST_F(WeaponWorld, TheWeaponSpotBobsUntilHiddenAndAShownSpotBobsOnce) {
    Load(R"([{"name": "Spot", "components": [
               {"type": "WeaponSpot", "_weaponPosistion": "Spot/Shown"}],
              "children": [{"name": "Shown", "transform": {"position": [1, 2, 0]}}]}])");
    engine::Transform& shown = scene->Find("Spot/Shown")->transform();
    auto* spot = Get<WeaponSpot>("Spot");
    // The bob starts without a call to ShowWeapon. It rises 0.75 in about 0.75 s, from 2 to 2.75,
    // and is back at 2 after 1.5 s.
    Step(0.76);
    EXPECT_NEAR(shown.position().y, 2.75, 0.02);
    Step(0.74);
    EXPECT_NEAR(shown.position().y, 2, 0.02);
    spot->ShowWeapon();  // again: the new bob replaces the old
    Step(0.76);
    EXPECT_NEAR(shown.position().y, 2.75, 0.02);
    // Hidden at the top of the bob, at about 2.75. The height is then compared exactly with 2, so
    // the spot has to be put back to its stored place and not merely stopped where it was.
    spot->HideWeapon();
    EXPECT_FALSE(shown.gameObject().activeSelf());
    EXPECT_EQ(shown.position().y, 2);
    EXPECT_FALSE(engine::tween::IsTweening(shown));
    spot->HideWeapon();  // hiding a hidden spot still puts it back
    EXPECT_EQ(shown.position().y, 2);
}

}  // namespace
}  // namespace actors_test
