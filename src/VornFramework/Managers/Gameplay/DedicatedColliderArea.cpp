/*
 * Forwards four kinds of contact callback to the matching public events, handing on the other
 * collider unchanged and without filtering by layer.
 */
#include "VornFramework/Managers/Gameplay/DedicatedColliderArea.h"

namespace VornFramework::Managers::Gameplay {

namespace {
// An event without subscribers is skipped, so an area nobody listens to simply drops its contacts.
void Relay(const engine::Event<engine::Collider&>& event, engine::Collider& other) {
    if (event.HasSubscribers())
        event.Invoke(other);
}
}  // namespace

void DedicatedColliderArea::OnCollisionBegin(engine::Collider& other) {
    Relay(OnCollisionEnter, other);
}
void DedicatedColliderArea::OnCollisionEnd(engine::Collider& other) {
    Relay(OnCollisionExit, other);
}
void DedicatedColliderArea::OnTriggerBegin(engine::Collider& other) {
    Relay(OnTriggerEnter, other);
}
void DedicatedColliderArea::OnTriggerEnd(engine::Collider& other) {
    Relay(OnTriggerExit, other);
}

}  // namespace VornFramework::Managers::Gameplay
