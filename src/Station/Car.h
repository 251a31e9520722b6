#pragma once
// A car of the road's traffic. It drives left along its road, queues behind a car that has
// stopped ahead of it, stops once at the pump and refuels while a bar above it fills, then
// drives on and drops its rewards. Once past its road's end it leaves play: it goes back to
// the car pool, which resets it, so a car handed out again starts like a new one.
#include <memory>
#include <optional>

#include "Core/StateMachine/StateMachineRunner.h"
#include "Station/CarStateManager.h"
#include "VornFramework/Managers/Gameplay/Entity.h"
#include "engine/core/WeakRef.h"

class CarRefuelingState;
class ResourceEntityComponent;
class Road;
class TrafficManager;

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

class Car : public VornFramework::Managers::Gameplay::Entity {
public:
    /// Set when the car starts refuelling: from then on it neither refuels again nor queues.
    bool isRefueling = false;
    /// This car's refuel time: the traffic's base refuel time when the car came into play.
    float refuelTime = 0;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: a machine of its own, the traffic, and the scope that fills in the
    /// states' collaborators.
    void Construct(std::unique_ptr<CarStateManager> carStateManager, TrafficManager& trafficManager,
                   engine::di::Container& diContainer);

    void SetRidingState();
    void SetIdleState();
    /// Shows the bar and marks the road busy, then starts refuelling.
    void SetRefuelingState();
    /// Fades the refuel bar in (true) or out and marks the car's road busy or free.
    void SetTrafficRefueling(bool isRefueling);
    /// Fades the refuel bar's group to alpha 1 or 0 over 0.3 s.
    void ChangeRefuelVisibility(bool isVisible);
    /// The car's picture: its body's sprite.
    void SetCarSprite(engine::render::Sprite* sprite);
    void SetRoad(Road* road);
    /// Fills the refuel bar up to full over `time` seconds.
    void FillRefuelBar(float time);

    /// The road that spawned the car.
    Road* road() const { return _road.get(); }
    TrafficManager& trafficManager() const { return *_trafficManager; }
    ResourceEntityComponent* resourceEntityComponent() const { return _resourceEntityComponent; }
    engine::ui::Image* refuelImage() const { return _refuelImage; }
    engine::ui::CanvasGroup* refuelCanvas() const { return _refuelCanvas; }
    /// The state the car is in; none before it is first sent riding and once it left play.
    std::optional<CarStateType> currentState() const;
    /// Seconds refuelled so far in the present refuel.
    float currentRefuelingTime() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    using Runner = Core::StateMachine::StateMachineRunner<CarStateManager, CarStateType>;

    void SwitchState(CarStateType type);
    // Back to how a new car starts: no state, not refuelling, the bar empty and hidden.
    void ResetForPool();

    engine::ui::Image* _refuelImage = nullptr;
    engine::ui::CanvasGroup* _refuelCanvas = nullptr;
    ResourceEntityComponent* _resourceEntityComponent = nullptr;

    std::unique_ptr<CarStateManager> _carStateManager;
    std::optional<Runner> _stateRunner;
    CarRefuelingState* _refuelingState = nullptr;
    TrafficManager* _trafficManager = nullptr;
    engine::di::Container* _diContainer = nullptr;
    // The road may go first when the scene ends.
    engine::WeakRef<Road> _road;
    int _carLayer = -1;
    int _gasStationLayer = -1;
};
