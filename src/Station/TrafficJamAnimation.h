#pragma once
// The hooks of the gameplay scene's intro. The intro's timeline calls them as it plays: the
// play area opens and the intro car drives in, the road's own traffic starts and the intro
// stops, and the first upgrades are bought when the wallet holds enough for them.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class Car;
class Road;

namespace engine::anim {
class TimelineAnimator;
}
namespace VornFramework::Gameplay::Session {
class GameplayManager;
}

class TrafficJamAnimation : public engine::Component {
public:
    /// Editor: the scene object that carries the gas station's level-ups.
    engine::GameObject* gasStation = nullptr;
    /// Editor: the scene object that carries the wall's level-ups.
    engine::GameObject* wall = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the session's driver, whose play area the intro opens.
    void Construct(VornFramework::Gameplay::Session::GameplayManager& gameplayManager);

    /// Opens the driver's play area, then sends the intro car on its way.
    void InitializeGameplay();
    /// Starts the road's traffic, then stops the intro.
    void DisableAnimation();
    /// Buys the next lane of the road for 50, if the wallet holds that much.
    void upgradeRoad();
    /// Levels up the gas station, if the wallet holds its price.
    void upgradeGasStation();
    /// Levels up the wall, if the wallet holds its price.
    void upgradeWall();

private:
    Car* _car = nullptr;
    VornFramework::Gameplay::Session::GameplayManager* _gameplayManager = nullptr;
    engine::anim::TimelineAnimator* _animator = nullptr;
    Road* _road = nullptr;
};
