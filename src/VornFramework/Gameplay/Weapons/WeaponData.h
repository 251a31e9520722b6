#pragma once
// What a weapon is made of, one data asset per weapon and level. The asset's class decides how
// the weapon fires: range data aims and shoots, bullet data fires bullets, ray data a growing
// ray; melee data may get a trigger collider on its picture.
#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitor.h"

namespace engine::render {
class Sprite;
}

namespace VornFramework::Gameplay {

class WeaponData : public engine::content::DataAsset {
public:
    /// The weapon's picture.
    engine::render::Sprite* weaponImage = nullptr;
    /// Puts the picture on the "Damaging" layer.
    bool isDamaging = false;
    /// Target search radius and reach of a ray, world units.
    float weaponRange = 0;
    /// Aiming turns the hand to 90 degrees (local) instead of towards the target, and the
    /// hand is never sent back to rest.
    bool LockRotation = false;

    void Fields(engine::content::FieldVisitor& v) override;
};

class MeleeTypeWeaponData : public WeaponData {
public:
    /// Adds a trigger box of the picture's size to the picture.
    bool addColliderToTheWeapon = false;

    void Fields(engine::content::FieldVisitor& v) override;
};

class RotateTypeWeaponData : public MeleeTypeWeaponData {
public:
    /// Editor data that no behaviour reads: the effect of a hit.
    engine::content::TemplateRef collisionFx;

    void Fields(engine::content::FieldVisitor& v) override;
};

class RangeTypeWeaponData : public WeaponData {
public:
    /// Length of the reload, seconds.
    float shootIntervalInSeconds = 1;

    void Fields(engine::content::FieldVisitor& v) override;
};

class BulletTypeWeaponData : public RangeTypeWeaponData {
public:
    /// The bullet cloned for each shot, and its speed in world units a second.
    engine::content::TemplateRef bulletTemplate;
    float bulletSpeed = 10;

    void Fields(engine::content::FieldVisitor& v) override;
};

class RayTypeWeaponData : public RangeTypeWeaponData {
public:
    /// Seconds the ray is held at full reach.
    float overheatTime = 1;
    /// Editor data that no behaviour reads (the warming effect, and a flag apart from the
    /// base's LockRotation).
    engine::content::TemplateRef warmingFx;
    bool lockRotation = false;

    void Fields(engine::content::FieldVisitor& v) override;
};

}  // namespace VornFramework::Gameplay
