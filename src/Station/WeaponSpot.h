#pragma once
// Marks where a weapon can be had: the weapon's picture bobs up and down there until it is
// taken away.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

class WeaponSpot : public engine::Component {
public:
    /// Editor: the shown weapon, the height of the bob and the seconds of each half of it.
    engine::GameObject* _weaponPosistion = nullptr;
    float moveDistance = 0.75f;
    float moveDuration = 0.75f;

    void Fields(engine::content::FieldVisitor& v);

    /// Puts the weapon back where it began, shows it and starts the bob (replacing one that
    /// runs).
    void ShowWeapon();
    /// Stops the bob, puts the weapon back where it began and hides it.
    void HideWeapon();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::tween::Sequence _bobSequence;
    engine::Vec3 _startPosition{};
};
