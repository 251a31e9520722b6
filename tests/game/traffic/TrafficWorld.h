#pragma once
// The traffic in a small fixture scene beside the economy's: the traffic manager with its car
// pool, a road along y = 0 that sends the game's own car template from x = 8 and lets it
// leave at x = -9, and the pump's trigger at x = 0 on the "GasStation" layer.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Core/Managers/Pooling/CarPoolManager.h"
#include "Station/Car.h"
#include "Station/Road.h"
#include "Station/TrafficManager.h"
#include "VornFramework/Installers/GameplayStateManagers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/economy/EconomyWorld.h"

namespace traffic_test {

using economy_test::EconomyWorld;

/// Binds the traffic's services as the gameplay scene's installer does.
class TestTrafficInstaller : public engine::Component, public engine::content::IInstaller {
public:
    TrafficManager* traffic = nullptr;
    Core::Managers::Pooling::CarPoolManager* pool = nullptr;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("traffic", traffic);
        v.Field("pool", pool);
    }
    void InstallBindings(engine::di::Container& container) override {
        container.BindInstance(*traffic);
        container.BindInstance(*pool);
        VornFramework::Installers::InstallGameplayStateManagers(container);
    }
};

/// The fixture's traffic objects; `road` and `pump` are added by the test as it needs them.
inline const char* kTrafficObjects = R"([
  {"name": "Traffic", "components": [
     {"type": "TestTrafficInstaller", "traffic": "Traffic", "pool": "Traffic/Pool"},
     {"type": "TrafficManager", "_carTemplate": "Templates/Car", "_carContainer": "Traffic/Cars",
      "_carSprites": ["Art/CarBody", "Art/CarBodyBlue"], "_baseRefuelTime": 4,
      "baseCarSpeed": 3}],
   "children": [
     {"name": "Pool", "components": [{"type": "CarPoolManager", "rootObject": "Traffic/Pool"}]},
     {"name": "Cars"}]}
])";

/// A road along y = 0; `fields` adds editor fields to its Road.
inline std::string RoadObject(const std::string& fields = "{}") {
    nlohmann::json road = nlohmann::json::parse(R"(
      {"name": "Road", "components": [
         {"type": "Road", "_spawnPoint": "Road/Spawn", "_endPoint": "Road/End"}],
       "children": [
         {"name": "Spawn", "transform": {"position": [8, 0, 0]}},
         {"name": "End", "transform": {"position": [-9, 0, 0]}}]})");
    road["components"][0].update(nlohmann::json::parse(fields));
    return road.dump();
}

inline const char* kPump = R"(
  {"name": "Pump", "layer": "GasStation", "components": [
     {"type": "BoxCollider", "isTrigger": true, "size": [0.3, 2]}]})";

/// One change of a car's state, as seen at the end of a frame.
struct Seen {
    Car* car;
    std::string state;  // "none" when it has none
    double time;
};

class TrafficWorld : public EconomyWorld {
protected:
    explicit TrafficWorld(engine::host::Systems more = engine::host::Systems::None)
        : EconomyWorld(more) {
        registry.Register<TestTrafficInstaller>("TestTrafficInstaller");
    }

    /// Loads the economy, the traffic and `more` (JSON objects, comma separated).
    void LoadTraffic(const std::string& more = "") {
        nlohmann::json objects = nlohmann::json::parse(kTrafficObjects);
        if (!more.empty())
            for (auto& o : nlohmann::json::parse("[" + more + "]")) objects.push_back(o);
        Load(objects.dump());
        traffic = Get<TrafficManager>("Traffic");
        carPool = Get<Core::Managers::Pooling::CarPoolManager>("Traffic/Pool");
        if (scene->Find("Road"))
            road = Get<Road>("Road");
    }

    /// The cars in play now.
    std::vector<Car*> CarsInPlay() const {
        std::vector<Car*> out;
        for (Car* c : scene->Find("Traffic/Cars")->GetComponentsInChildren<Car>())
            if (c->gameObject().activeInHierarchy())
                out.push_back(c);
        return out;
    }
    int LiveCars() const {
        const auto* p = carPool->PoolOf({"Templates/Car"});
        return p ? p->CountUsedItems() : 0;
    }
    int ClonesMade() const {
        const auto* p = carPool->PoolOf({"Templates/Car"});
        return p ? p->Count() : 0;
    }

    static std::string StateName(const Car& car) {
        auto s = car.currentState();
        return s ? std::string(ToString(*s)) : "none";
    }

    /// Steps `seconds`, noting every car that came into play (`spawns`, by time) and every
    /// change of a car's state (`seen`).
    void Watch(double seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime.Step(kFrame);
            std::set<Car*> now;
            for (Car* c : CarsInPlay()) {
                now.insert(c);
                if (!_inPlay.count(c)) {
                    spawns.push_back(Now());
                    _last[c] = "";
                }
                std::string s = StateName(*c);
                if (_last[c] != s) {
                    seen.push_back({c, s, Now()});
                    _last[c] = s;
                }
            }
            _inPlay = now;
        }
    }
    /// The states `car` went through, in order.
    std::vector<std::string> StatesOf(Car* car) const {
        std::vector<std::string> out;
        for (const Seen& s : seen)
            if (s.car == car)
                out.push_back(s.state);
        return out;
    }
    /// When `car` next entered `state` at or after `from`; -1 if it did not.
    double WhenEntered(Car* car, const std::string& state, double from = 0) const {
        for (const Seen& s : seen)
            if (s.car == car && s.state == state && s.time >= from)
                return s.time;
        return -1;
    }

    TrafficManager* traffic = nullptr;
    Core::Managers::Pooling::CarPoolManager* carPool = nullptr;
    Road* road = nullptr;
    std::vector<double> spawns;
    std::vector<Seen> seen;

private:
    std::set<Car*> _inPlay;
    std::map<Car*, std::string> _last;
};

}  // namespace traffic_test
