/*
 * Shows the wallet's current amounts on the bar's items. OnEnable reads every listed kind once and
 * then subscribes. From then on a collected or paid signal tells which kind changed, UpdateItemOf
 * finds its entry, and UpdateItem reads the wallet and shows or hides the item. OnDisable drops
 * the subscriptions, and changes made while the bar is off are caught by the full read at the next
 * enable. Construct has to come before OnEnable: without the wallet the items are hidden, and
 * without the bus no signal reaches them.
 */
#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceBarController.h"

#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceItemController.h"
#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "VornFramework/Signals/ResourceCollectedSignal.h"
#include "VornFramework/Signals/ResourcePaidSignal.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Controllers::Gameplay::GameView {

using Signals::ResourceCollectedSignal;
using Signals::ResourcePaidSignal;

void ResourceBarItem::Fields(engine::content::FieldVisitor& v) {
    v.Field("resource", resource);
    v.Field("item", item);
}

void GameplayGameViewResourceBarController::Fields(engine::content::FieldVisitor& v) {
    v.Field("resourceItems", resourceItems);
}

void GameplayGameViewResourceBarController::Construct(
    engine::di::SignalBus& signalBus, Managers::Gameplay::ResourcesManager& resourcesManager) {
    _signalBus = &signalBus;
    _resourcesManager = &resourcesManager;
}

void GameplayGameViewResourceBarController::OnEnable() {
    for (ResourceBarItem& entry : resourceItems)
        if (entry.item)
            UpdateItem(entry.resource, *entry.item);
    if (_signalBus) {
        _signalBus->Subscribe<ResourceCollectedSignal>(
            this, &GameplayGameViewResourceBarController::OnResourceCollected);
        _signalBus->Subscribe<ResourcePaidSignal>(
            this, &GameplayGameViewResourceBarController::OnResourcePaid);
    }
}

void GameplayGameViewResourceBarController::OnDisable() {
    Unsubscribe();
}

// A bar destroyed while enabled is disabled first; this covers one freed without that.
void GameplayGameViewResourceBarController::OnDestroy() {
    Unsubscribe();
}

void GameplayGameViewResourceBarController::Unsubscribe() {
    if (!_signalBus)
        return;
    // OnDisable and OnDestroy both lead here, so the second call may find nothing left to remove.
    _signalBus->TryUnsubscribe<ResourceCollectedSignal>(
        this, &GameplayGameViewResourceBarController::OnResourceCollected);
    _signalBus->TryUnsubscribe<ResourcePaidSignal>(
        this, &GameplayGameViewResourceBarController::OnResourcePaid);
}

void GameplayGameViewResourceBarController::OnResourceCollected(
    const ResourceCollectedSignal& signal) {
    UpdateItemOf(signal.ResourceData());
}

void GameplayGameViewResourceBarController::OnResourcePaid(const ResourcePaidSignal& signal) {
    UpdateItemOf(signal.ResourceData());
}

// Kinds are compared by pointer, because the asset itself is the kind. The search ends at the
// first match, which relies on each kind being listed once; a kind the bar does not list changes
// nothing.
void GameplayGameViewResourceBarController::UpdateItemOf(Data::ResourceData* resource) {
    // The signal's amount is a change, not the count: the wallet is read instead.
    for (ResourceBarItem& entry : resourceItems)
        if (entry.resource == resource) {
            if (entry.item)
                UpdateItem(resource, *entry.item);
            return;
        }
}

void GameplayGameViewResourceBarController::UpdateItem(
    Data::ResourceData* resource, GameplayGameViewResourceItemController& item) {
    std::optional<int> amount =
        _resourcesManager ? _resourcesManager->PeekResourceAmount(resource) : std::nullopt;
    // This tests whether there is an amount, not whether it is above zero: an amount of 0 shows
    // the item with "0", and only an empty optional hides it.
    if (amount) {
        // The text is set before the item is switched on, so it does not appear with an old count.
        item.SetCount(*amount);
        item.EnsureVisible();
    } else {
        item.EnsureHidden();
    }
}

}  // namespace VornFramework::Controllers::Gameplay::GameView
