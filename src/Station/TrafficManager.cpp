#include "Station/TrafficManager.h"

#include <algorithm>

#include "Core/Managers/Pooling/CarPoolManager.h"
#include "Station/Car.h"
#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

void TrafficManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("_carTemplate", _carTemplate);
    v.Field("_carContainer", _carContainer);
    v.Field("_carSprites", _carSprites);
    v.Field("_baseRefuelTime", _baseRefuelTime);
    v.Field("baseCarSpeed", baseCarSpeed);
}

void TrafficManager::Construct(Core::Managers::Pooling::CarPoolManager& carPoolManager,
                               engine::RunSummary& runSummary) {
    _carPoolManager = &carPoolManager;
    _runSummary = &runSummary;
}

void TrafficManager::OnCreate() {
    if (_baseRefuelTime < 0) {
        engine::log::Warning("TrafficManager: a base refuel time of {0} s is taken as 0",
                             _baseRefuelTime);
        _baseRefuelTime = 0;
    }
    _runSummary->Set("cars_refueled", _carsRefueled);
}

Car* TrafficManager::SpawnCar(engine::Vec3 spawner, Road& road) {
    engine::render::Sprite* sprite = nullptr;
    if (!_carSprites.empty())
        sprite = _carSprites[static_cast<size_t>(
            runtime().random().Range(0, static_cast<int>(_carSprites.size())))];
    engine::GameObject* clone =
        _carPoolManager->SpawnObject(_carTemplate, _carContainer, spawner, true);
    if (!clone)
        return nullptr;
    Car* car = clone->GetComponent<Car>();
    if (!car) {
        engine::log::ErrorOnce("TrafficManager: the car template {0} holds no Car",
                               _carTemplate.path);
        _carPoolManager->ReleaseObject(*clone);
        return nullptr;
    }
    if (sprite)
        car->SetCarSprite(sprite);
    car->SetRoad(&road);
    return car;
}

void TrafficManager::ReleaseCar(Car& car) {
    _carPoolManager->ReleaseObject(car.gameObject());
}

void TrafficManager::DecreseRefuelTime(float value) {
    // At 0 the pump still takes a step and a spawn wait still lasts a second.
    _baseRefuelTime = std::max(0.0f, _baseRefuelTime - value);
}

void TrafficManager::CarRefueled() {
    ++_carsRefueled;
    _runSummary->Set("cars_refueled", _carsRefueled);
}
