#pragma once
// Passes the contacts of its own collider on to whoever listens, so an actor can react to the
// contacts of a child area of its own (a hit area, an attack range) apart from its body's.
// Listeners subscribe while they are enabled.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Collider;
}

namespace VornFramework::Managers::Gameplay {

class DedicatedColliderArea : public engine::Component {
public:
    /// A solid contact of the area's collider began / ended; with the other collider.
    engine::Event<engine::Collider&> OnCollisionEnter;
    engine::Event<engine::Collider&> OnCollisionExit;
    /// A trigger contact of the area's collider began / ended; with the other collider.
    engine::Event<engine::Collider&> OnTriggerEnter;
    engine::Event<engine::Collider&> OnTriggerExit;

protected:
    void OnCollisionBegin(engine::Collider& other) override;
    void OnCollisionEnd(engine::Collider& other) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace VornFramework::Managers::Gameplay
