#pragma once
// The gameplay scene's traffic: it hands out cars from the car pool for the roads, takes back
// those that have left play, and holds what all cars share, the base refuel time (which is
// also the base of every road's spawn interval) and the speed of riding cars. It counts the
// cars refuelled, which the run summary shows as "cars_refueled".
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Car;
class Road;

namespace Core::Managers::Pooling {
class CarPoolManager;
}
namespace engine {
class RunSummary;
}
namespace engine::render {
class Sprite;
}

class TrafficManager : public engine::Component {
public:
    /// Editor: world units per second of riding cars, read every step.
    float baseCarSpeed = 3;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the car pool and the run summary.
    void Construct(Core::Managers::Pooling::CarPoolManager& carPoolManager,
                   engine::RunSummary& runSummary);

    /// Hands out a car at the world point `spawner`, under the car container, with a picture
    /// drawn from the car sprites and `road` as its road. Null, with an error in the log, when
    /// the car template cannot be cloned or holds no car.
    Car* SpawnCar(engine::Vec3 spawner, Road& road);
    /// Takes a car that has left play back into the pool.
    void ReleaseCar(Car& car);

    /// Lowers the base refuel time by `value` seconds, never below 0. Later spawn waits are
    /// shorter at once; only cars that come into play afterwards refuel faster.
    void DecreseRefuelTime(float value);
    float baseRefuelTime() const { return _baseRefuelTime; }

    /// Counts a car that has finished refuelling.
    void CarRefueled();
    int carsRefueled() const { return _carsRefueled; }

protected:
    void OnCreate() override;

private:
    engine::content::TemplateRef _carTemplate;
    engine::GameObject* _carContainer = nullptr;
    std::vector<engine::render::Sprite*> _carSprites;
    float _baseRefuelTime = 4;
    Core::Managers::Pooling::CarPoolManager* _carPoolManager = nullptr;
    engine::RunSummary* _runSummary = nullptr;
    int _carsRefueled = 0;
};
