#pragma once
// Hands weapons to the player: content wires it (a pay-in circle's unlock, say) and the player
// equips what it is given into its first empty slot.
#include "engine/core/Component.h"

namespace engine::di {
class SignalBus;
}

namespace VornFramework::Gameplay {

class WeaponData;

class WeaponManager : public engine::Component {
public:
    /// Container hook.
    void Construct(engine::di::SignalBus& signalBus) { _signalBus = &signalBus; }

    /// Announces that the player is given `weapon`.
    void GivePlayerWeapon(WeaponData* weapon);

private:
    engine::di::SignalBus* _signalBus = nullptr;
};

}  // namespace VornFramework::Gameplay
