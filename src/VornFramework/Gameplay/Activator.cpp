/*
 * Turns the player's presence in a trigger into a stepwise payment. OnTriggerBegin starts the
 * Payment routine, which raises the paid count and takes units from the wallet; when the price is
 * met, Unlock closes the circle for good. The paid count outlives each routine, so a later visit
 * carries on from it. Construct must have supplied the wallet before a payment with a price runs.
 */
#include "VornFramework/Gameplay/Activator.h"

#include <fmt/format.h>

#include "Station/Resource.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/WorldText.h"

namespace VornFramework::Gameplay {

namespace {
constexpr double kPaymentInterval = 0.1;
constexpr const char* kPlayerLayer = "Player";
}  // namespace

void Activator::Fields(engine::content::FieldVisitor& v) {
    v.Field("_collider", _collider);
    v.Field("_activatorCost", _activatorCost);
    v.Field("OnUnlock", OnUnlock);
    v.Field("_progressLabel", _progressLabel);
}

void Activator::OnCreate() {
    if (auto* world = engine::PhysicsWorld::Of(runtime())) {
        int player = world->NameToLayer(kPlayerLayer);
        // A negative number is no layer and cannot be shifted by; layer 3 gives the mask 8.
        if (player >= 0)
            _playerLayer.bits = 1u << player;
    }
    RefreshLabel();
}

void Activator::OnTriggerBegin(engine::Collider& other) {
    if (_unlocked || !_playerLayer.Contains(other.layer()))
        return;
    ++_playerContacts;
    _payment.Stop();
    _payment = engine::async::StartRoutine(*this, Payment(other.transform().position()));
}

void Activator::OnTriggerEnd(engine::Collider& other) {
    // Two contacts count up to 2; the first exit leaves 1 and the payment runs on, the second
    // stops it. An exit at 0 is ignored, or the count would go negative.
    if (!_playerLayer.Contains(other.layer()) || _playerContacts == 0)
        return;
    if (--_playerContacts == 0)
        _payment.Stop();
}

engine::async::Routine Activator::Payment(engine::Vec3 source) {
    Data::ResourceData* kind = _activatorCost.resource;
    // A price with no kind, or one of nothing, is paid as soon as the player steps in.
    if (!kind || FullyPaid()) {
        Unlock();
        co_return;
    }
    for (int i = 0; i < _activatorCost.amount; ++i) {
        if (!_resourceManager->IsResouceAvaiable(kind))
            continue;
        ++_currentPaid;
        _resourceManager->PayResource(kind);
        if (Resource* unit = _resourceManager->SpawnResource(source, kind, true)) {
            // The label is redrawn on landing with the count paid by then, units still in flight
            // included: if the first of 5 lands after the third is paid, it reads 3/5.
            engine::WeakRef<engine::GameObject> self(gameObject());
            unit->AnimateToTarget(transform(), [this, self](Data::ResourceData*) {
                // The last unit lands on a circle already gone from view; its label still counts.
                if (self)
                    RefreshLabel();
            });
        }
        if (FullyPaid()) {
            Unlock();
            co_return;
        }
        // The last unit returns before this wait, so 20 units paid in one go take 19 pauses, about
        // 1.9 s.
        co_await engine::async::WaitSeconds(kPaymentInterval);
    }
}

void Activator::Unlock() {
    if (_unlocked)
        return;
    // Set before the events run, so that a new contact or a second call during them is ignored.
    _unlocked = true;
    if (_collider)
        _collider->SetEnabled(false);
    _payment.Stop();
    OnUnlock.Invoke();
    gameObject().SetActive(false);
}

void Activator::RefreshLabel() {
    if (_progressLabel)
        _progressLabel->SetText(fmt::format("{0}/{1}", _currentPaid, _activatorCost.amount));
}

}  // namespace VornFramework::Gameplay
