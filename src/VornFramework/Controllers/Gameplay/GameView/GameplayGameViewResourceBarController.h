#pragma once
// The game screen's resource bar: an item per resource kind, each shown with the wallet's
// count once the wallet holds that kind and hidden before. The counts are read from the
// wallet whenever it announces a change of a kind the bar shows.
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::di {
class SignalBus;
}
namespace VornFramework::Data {
class ResourceData;
}
namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}
namespace VornFramework::Signals {
class ResourceCollectedSignal;
class ResourcePaidSignal;
}  // namespace VornFramework::Signals

namespace VornFramework::Controllers::Gameplay::GameView {

class GameplayGameViewResourceItemController;

/// Which item shows which kind.
struct ResourceBarItem {
    Data::ResourceData* resource = nullptr;
    GameplayGameViewResourceItemController* item = nullptr;

    void Fields(engine::content::FieldVisitor& v);
};

class GameplayGameViewResourceBarController : public engine::Component {
public:
    /// Editor: the kinds the bar shows, each once, and their items.
    std::vector<ResourceBarItem> resourceItems;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus the wallet announces on, and the wallet the counts come from.
    void Construct(engine::di::SignalBus& signalBus,
                   Managers::Gameplay::ResourcesManager& resourcesManager);

    /// Nothing to prepare: the items are brought up to date when the bar is enabled.
    void Setup() {}

protected:
    /// Brings every item up to date, then follows the wallet's signals.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnResourceCollected(const Signals::ResourceCollectedSignal& signal);
    void OnResourcePaid(const Signals::ResourcePaidSignal& signal);
    void UpdateItemOf(Data::ResourceData* resource);
    void UpdateItem(Data::ResourceData* resource, GameplayGameViewResourceItemController& item);
    void Unsubscribe();

    engine::di::SignalBus* _signalBus = nullptr;
    Managers::Gameplay::ResourcesManager* _resourcesManager = nullptr;
};

}  // namespace VornFramework::Controllers::Gameplay::GameView
