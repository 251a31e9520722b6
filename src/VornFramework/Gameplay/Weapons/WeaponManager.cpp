#include "VornFramework/Gameplay/Weapons/WeaponManager.h"

#include "VornFramework/Signals/WeaponCollectedSignal.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Gameplay {

void WeaponManager::GivePlayerWeapon(WeaponData* weapon) {
    _signalBus->Fire(Signals::WeaponCollectedSignal(weapon));
}

}  // namespace VornFramework::Gameplay
