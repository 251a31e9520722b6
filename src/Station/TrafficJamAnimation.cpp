#include "Station/TrafficJamAnimation.h"

#include "Station/Car.h"
#include "Station/LevelEntityComponent.h"
#include "Station/Road.h"
#include "VornFramework/Gameplay/Encounters/Area.h"
#include "VornFramework/Gameplay/Session/GameplayManager.h"
#include "engine/anim/TimelineAnimator.h"
#include "engine/core/Log.h"

namespace {
// What the intro pays for the road's next lane.
constexpr int kIntroRoadPrice = 50;

// The object's level-ups, or null with a warning naming what is missing.
LevelEntityComponent* LevelsOf(const TrafficJamAnimation& intro, engine::GameObject* object,
                               const char* field) {
    LevelEntityComponent* levels = object ? object->GetComponent<LevelEntityComponent>() : nullptr;
    if (!levels)
        engine::log::WarningOnce("TrafficJamAnimation on {0}: '{1}' has no level-ups",
                                 intro.gameObject().Path(), field);
    return levels;
}
}  // namespace

void TrafficJamAnimation::Fields(engine::content::FieldVisitor& v) {
    v.Field("_car", _car);
    v.Field("_animator", _animator);
    v.Field("_road", _road);
    v.Field("gasStation", gasStation);
    v.Field("wall", wall);
}

void TrafficJamAnimation::Construct(
    VornFramework::Gameplay::Session::GameplayManager& gameplayManager) {
    _gameplayManager = &gameplayManager;
}

void TrafficJamAnimation::InitializeGameplay() {
    if (VornFramework::Gameplay::Area* area = _gameplayManager->gameplayArea())
        area->Unlock();
    else
        engine::log::WarningOnce("TrafficJamAnimation on {0}: the session has no play area",
                                 gameObject().Path());
    if (_car)
        _car->SetRidingState();
}

void TrafficJamAnimation::DisableAnimation() {
    if (_road)
        _road->Initialize();
    if (_animator)
        _animator->SetEnabled(false);
}

void TrafficJamAnimation::upgradeRoad() {
    if (_road)
        _road->purchase(kIntroRoadPrice);
}

void TrafficJamAnimation::upgradeGasStation() {
    if (LevelEntityComponent* levels = LevelsOf(*this, gasStation, "gasStation"))
        levels->LevelUpEntity();
}

void TrafficJamAnimation::upgradeWall() {
    if (LevelEntityComponent* levels = LevelsOf(*this, wall, "wall"))
        levels->LevelUpEntity();
}
