#include "VornFramework/Gameplay/Weapons/WeaponData.h"

#include "engine/render/Sprite.h"

namespace VornFramework::Gameplay {

void WeaponData::Fields(engine::content::FieldVisitor& v) {
    v.Field("weaponImage", weaponImage);
    v.Field("isDamaging", isDamaging);
    v.Field("weaponRange", weaponRange);
    v.Field("LockRotation", LockRotation);
}

void MeleeTypeWeaponData::Fields(engine::content::FieldVisitor& v) {
    WeaponData::Fields(v);
    v.Field("addColliderToTheWeapon", addColliderToTheWeapon);
}

void RotateTypeWeaponData::Fields(engine::content::FieldVisitor& v) {
    MeleeTypeWeaponData::Fields(v);
    v.Field("collisionFx", collisionFx);
}

void RangeTypeWeaponData::Fields(engine::content::FieldVisitor& v) {
    WeaponData::Fields(v);
    v.Field("shootIntervalInSeconds", shootIntervalInSeconds);
}

void BulletTypeWeaponData::Fields(engine::content::FieldVisitor& v) {
    RangeTypeWeaponData::Fields(v);
    v.Field("bulletTemplate", bulletTemplate);
    v.Field("bulletSpeed", bulletSpeed);
}

void RayTypeWeaponData::Fields(engine::content::FieldVisitor& v) {
    RangeTypeWeaponData::Fields(v);
    v.Field("overheatTime", overheatTime);
    v.Field("warmingFx", warmingFx);
    v.Field("lockRotation", lockRotation);
}

}  // namespace VornFramework::Gameplay
