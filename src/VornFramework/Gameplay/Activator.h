#pragma once
// A pay-in circle on the ground. While the player stands in it, it takes one unit of its
// price's kind from the wallet every 0.1 s; each unit flies from where the player stepped in
// to the circle. Once the whole price is paid it unlocks: its editor-bound events run (they
// open an area, hand over a weapon, ...) and it disappears. Partial payments stay with it.
//
// It keeps one payment at a time: a new contact on the player's layer ends the running one
// before it starts its own, and the payment ends when the player's last contact leaves.
#include "VornFramework/Data/ResourceReward.h"
#include "engine/async/Routine.h"
#include "engine/content/EventList.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/LayerMask.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CircleCollider;
}
namespace engine::render {
class WorldText;
}
namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}

namespace VornFramework::Gameplay {

class Activator : public engine::Component {
public:
    /// Editor: run once, when the price is paid in full.
    engine::content::EventList OnUnlock;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the wallet it takes the payment from.
    void Construct(Managers::Gameplay::ResourcesManager& resourceManager) {
        _resourceManager = &resourceManager;
    }

    /// Units paid so far.
    int currentPaid() const { return _currentPaid; }
    const Data::ResourceReward& price() const { return _activatorCost; }
    bool isPaying() const { return _payment.IsRunning(); }

protected:
    void OnCreate() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

private:
    engine::async::Routine Payment(engine::Vec3 source);
    bool FullyPaid() const { return _currentPaid >= _activatorCost.amount; }
    void Unlock();
    void RefreshLabel();

    engine::CircleCollider* _collider = nullptr;
    Data::ResourceReward _activatorCost;
    int _currentPaid = 0;
    engine::render::WorldText* _progressLabel = nullptr;
    Managers::Gameplay::ResourcesManager* _resourceManager = nullptr;
    /// Holds the layer named "Player", set on creation.
    engine::content::LayerMask _playerLayer;
    engine::async::RoutineHandle _payment;
    int _playerContacts = 0;
    bool _unlocked = false;
};

}  // namespace VornFramework::Gameplay
