/*
 * Bobs one chosen object between its resting height and a point offset by moveDistance, and hides
 * it on request. OnCreate records the resting position once, and both showing and hiding put the
 * object back there, so a bob cut off midway never shifts the base. One sequence handle is shared
 * by the methods that start and stop the bob.
 */
#include "Station/WeaponSpot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void WeaponSpot::Fields(engine::content::FieldVisitor& v) {
    v.Field("_weaponPosistion", _weaponPosistion);
    v.Field("moveDistance", moveDistance);
    v.Field("moveDuration", moveDuration);
}

void WeaponSpot::OnCreate() {
    if (_weaponPosistion)
        _startPosition = _weaponPosistion->transform().position();
}

void WeaponSpot::OnFirstFrame() {
    ShowWeapon();
}

void WeaponSpot::ShowWeapon() {
    if (!_weaponPosistion)
        return;
    // Two bobs on one object would fight each other.
    _bobSequence.Kill();
    engine::Transform& shown = _weaponPosistion->transform();
    shown.SetPosition(_startPosition);
    _weaponPosistion->SetActive(true);
    engine::tween::TweenManager* tweens = engine::tween::TweenManager::For(gameObject());
    if (!tweens)
        return;
    // With the default values, an object resting at y = 2 rises to 2.75 in 0.75 s and sinks back
    // in another 0.75 s. Each loop ends where the next begins, so Restart causes no jump.
    _bobSequence = tweens->CreateSequence(_weaponPosistion);
    _bobSequence
        .Append(engine::tween::MoveY(shown, _startPosition.y + moveDistance, moveDuration)
                    .SetEase(engine::tween::Ease::InOutSine))
        .Append(engine::tween::MoveY(shown, _startPosition.y, moveDuration)
                    .SetEase(engine::tween::Ease::InOutSine))
        .SetLoops(-1, engine::tween::LoopType::Restart);
}

void WeaponSpot::HideWeapon() {
    _bobSequence.Kill();
    _bobSequence = {};
    if (!_weaponPosistion)
        return;
    _weaponPosistion->transform().SetPosition(_startPosition);
    _weaponPosistion->SetActive(false);
}

void WeaponSpot::OnDisable() {
    _bobSequence.Kill();
}
void WeaponSpot::OnDestroy() {
    _bobSequence.Kill();
}
