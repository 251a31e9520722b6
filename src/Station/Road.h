#pragma once
// A lane of the road: while its pump is free it sends a car from its spawn point every base
// refuel time plus one second, and cars that pass its end point leave play. A road is also
// the paid action that buys the next lane: the purchase shows that lane, starts its traffic,
// hides the purchase button and plays the purchase effects.
#include "VornFramework/Gameplay/Actionable.h"
#include "engine/async/Routine.h"
#include "engine/content/FieldVisitor.h"

class TrafficManager;
class VFXPlay;

namespace VornFramework::Data {
class ResourceData;
}
namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}

class Road : public VornFramework::Gameplay::Actionable {
public:
    /// What a purchase through the button costs.
    static constexpr int kPrice = 600;

    /// Editor: start sending cars before the first frame.
    bool autoInitialize = false;
    /// True while one of the road's cars is refuelling; no car is sent meanwhile.
    bool isRefueling = false;
    /// Editor: the kind the next lane is bought with.
    VornFramework::Data::ResourceData* resourceData = nullptr;
    /// Editor: the purchase button, hidden once bought.
    engine::GameObject* button = nullptr;
    /// Editor: the lane a purchase shows; its own Road sends its cars.
    engine::GameObject* road = nullptr;
    /// Editor: effects played on purchase.
    VFXPlay* vfx = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the traffic and the wallet.
    void Construct(TrafficManager& trafficManager,
                   VornFramework::Managers::Gameplay::ResourcesManager& resourcesManager);

    /// Starts sending cars. A road sends from one routine only: while it runs, this does
    /// nothing.
    void Initialize();
    /// Buys the next lane for `amount` of the road's kind. False, with nothing paid, when the
    /// wallet holds too little, when it was bought already, or when there is no lane to buy.
    bool purchase(int amount);
    bool PerformAction() override { return purchase(kPrice); }

    /// True when a car at world x has passed the road's end (never without an end point).
    bool IsPastEnd(float x) const;
    /// True while the road sends cars.
    bool IsSpawning() const { return _carSpawner.IsRunning(); }

protected:
    void OnFirstFrame() override;

private:
    engine::async::Routine CarSpawner();

    engine::async::RoutineHandle _carSpawner;
    engine::GameObject* _spawnPoint = nullptr;
    engine::GameObject* _endPoint = nullptr;
    TrafficManager* _trafficManager = nullptr;
    VornFramework::Managers::Gameplay::ResourcesManager* resourcesManager = nullptr;
    bool _bought = false;
};
