#include "Station/Car.h"

#include "Station/CarIdleState.h"
#include "Station/CarRefuelingState.h"
#include "Station/CarRidingState.h"
#include "Station/ResourceEntityComponent.h"
#include "Station/Road.h"
#include "Station/TrafficManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kRefuelBarFadeSeconds = 0.3f;
constexpr const char* kCarLayer = "Car";
constexpr const char* kGasStationLayer = "GasStation";
}  // namespace

void Car::Fields(engine::content::FieldVisitor& v) {
    EntityFields(v);
    v.Field("_refuelImage", _refuelImage);
    v.Field("_refuelCanvas", _refuelCanvas);
    v.Field("ResourceEntityComponent", _resourceEntityComponent);
}

void Car::Construct(std::unique_ptr<CarStateManager> carStateManager,
                    TrafficManager& trafficManager, engine::di::Container& diContainer) {
    _carStateManager = std::move(carStateManager);
    _trafficManager = &trafficManager;
    _diContainer = &diContainer;
}

void Car::OnCreate() {
    if (auto* world = engine::PhysicsWorld::Of(runtime())) {
        _carLayer = world->NameToLayer(kCarLayer);
        _gasStationLayer = world->NameToLayer(kGasStationLayer);
    }
    _stateRunner.emplace(std::move(_carStateManager), *_diContainer);
    CarStateManager& machine = _stateRunner->StateManager();
    Runner::StateList states;
    using Core::StateMachine::MakeState;
    states.push_back(MakeState<CarIdleState>(machine, CarStateType::Idle, *this));
    states.push_back(MakeState<CarRidingState>(machine, CarStateType::Riding, *this));
    auto refueling = MakeState<CarRefuelingState>(machine, CarStateType::Refueling, *this);
    _refuelingState = refueling.get();
    states.push_back(std::move(refueling));
    // No state is entered: the car stands still until it is sent riding.
    _stateRunner->Initialize(std::move(states), CarStateType::Idle, false);
}

void Car::OnEnable() {
    // Also when the pool hands the car out again: a car takes the refuel time of the moment
    // it comes into play, so a station levelled up since counts for it too.
    refuelTime = _trafficManager->baseRefuelTime();
}

void Car::OnDisable() {
    ResetForPool();
}

void Car::OnDestroy() {
    if (_stateRunner)
        _stateRunner->Dispose();
}

void Car::ResetForPool() {
    if (!_stateRunner)
        return;
    // A car taken out of play at the pump must not leave its road waiting for ever.
    if (Road* road = _road.get(); road && currentState() == CarStateType::Refueling)
        road->isRefueling = false;
    // Without a state the machine ticks nothing while the car waits in the pool.
    _stateRunner->StateManager().SetCurrentState(nullptr);
    isRefueling = false;
    if (_refuelingState)
        _refuelingState->ResetTimer();
    if (_refuelImage) {
        engine::tween::Kill(*_refuelImage);
        _refuelImage->SetFillAmount(0);
    }
    if (_refuelCanvas) {
        engine::tween::Kill(*_refuelCanvas);
        _refuelCanvas->alpha = 0;
    }
}

std::optional<CarStateType> Car::currentState() const {
    if (!_stateRunner)
        return std::nullopt;
    auto* state = _stateRunner->StateManager().CurrentState();
    return state ? std::optional<CarStateType>(state->GetStateType()) : std::nullopt;
}

float Car::currentRefuelingTime() const {
    return _refuelingState ? _refuelingState->currentRefuelingTime() : 0.0f;
}

void Car::SwitchState(CarStateType type) {
    if (_stateRunner)
        _stateRunner->StateManager().SwitchState(type);
}

void Car::SetRidingState() {
    SwitchState(CarStateType::Riding);
}

void Car::SetIdleState() {
    SwitchState(CarStateType::Idle);
}

void Car::SetRefuelingState() {
    SetTrafficRefueling(true);
    SwitchState(CarStateType::Refueling);
}

void Car::SetTrafficRefueling(bool refueling) {
    ChangeRefuelVisibility(refueling);
    if (Road* road = _road.get())
        road->isRefueling = refueling;
}

void Car::ChangeRefuelVisibility(bool isVisible) {
    if (!_refuelCanvas)
        return;
    engine::tween::Kill(*_refuelCanvas);
    engine::tween::Fade(*_refuelCanvas, isVisible ? 1.0f : 0.0f, kRefuelBarFadeSeconds);
}

void Car::SetCarSprite(engine::render::Sprite* sprite) {
    if (EntitySprite)
        EntitySprite->sprite = sprite;
}

void Car::SetRoad(Road* road) {
    _road = road;
}

void Car::FillRefuelBar(float time) {
    if (!_refuelImage)
        return;
    engine::tween::Kill(*_refuelImage);
    engine::tween::FillAmount(*_refuelImage, 1.0f, time);
}

void Car::OnTriggerBegin(engine::Collider& other) {
    const int layer = other.layer();
    if (layer == _gasStationLayer && !isRefueling) {
        SetRefuelingState();
    } else if (layer == _carLayer && !isRefueling &&
               other.transform().position().x < transform().position().x) {
        // The other car is ahead: wait behind it.
        SetIdleState();
    }
}

void Car::OnTriggerEnd(engine::Collider& other) {
    // Only a queued car drives on; one at the pump finishes its refuel first.
    if (other.layer() == _carLayer && currentState() == CarStateType::Idle)
        SetRidingState();
}
