#include "Station/Road.h"

#include "Station/Car.h"
#include "Station/TrafficManager.h"
#include "Station/VFXPlay.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void Road::Fields(engine::content::FieldVisitor& v) {
    v.Field("autoInitialize", autoInitialize);
    v.Field("_spawnPoint", _spawnPoint);
    v.Field("_endPoint", _endPoint);
    v.Field("resourceData", resourceData);
    v.Field("button", button);
    v.Field("road", road);
    v.Field("vfx", vfx);
}

void Road::Construct(TrafficManager& trafficManager,
                     VornFramework::Managers::Gameplay::ResourcesManager& wallet) {
    _trafficManager = &trafficManager;
    resourcesManager = &wallet;
}

void Road::OnFirstFrame() {
    if (autoInitialize)
        Initialize();
}

void Road::Initialize() {
    if (_carSpawner.IsRunning())
        return;
    _carSpawner = engine::async::StartRoutine(*this, CarSpawner());
}

engine::async::Routine Road::CarSpawner() {
    for (;;) {
        if (!isRefueling) {
            engine::GameObject* at = _spawnPoint;
            if (!at) {
                engine::log::WarningOnce("Road {0}: no spawn point; cars start at the road",
                                         gameObject().Path());
                at = &gameObject();
            }
            if (Car* car = _trafficManager->SpawnCar(at->transform().position(), *this))
                car->SetRidingState();
        }
        co_await engine::async::WaitSeconds(_trafficManager->baseRefuelTime() + 1.0);
    }
}

bool Road::IsPastEnd(float x) const {
    return _endPoint && x < _endPoint->transform().position().x;
}

bool Road::purchase(int amount) {
    if (_bought)
        return false;
    if (amount < 0) {
        engine::log::Error("Road {0}: a price of {1} is not paid", gameObject().Path(), amount);
        return false;
    }
    if (!road) {
        engine::log::ErrorOnce("Road {0}: there is no lane to buy", gameObject().Path());
        return false;
    }
    if (!resourcesManager->CanAfford(resourceData, amount))
        return false;
    resourcesManager->PayResource(resourceData, amount);
    _bought = true;
    road->SetActive(true);
    if (Road* lane = road->GetComponent<Road>())
        lane->Initialize();
    if (button)
        button->SetActive(false);
    if (vfx)
        vfx->playAll();
    return true;
}
