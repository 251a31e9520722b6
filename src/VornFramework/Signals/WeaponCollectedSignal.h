#pragma once

namespace VornFramework::Gameplay {
// Weapon data assets live with the weapons; the signal only points at one.
class WeaponData;
}  // namespace VornFramework::Gameplay

namespace VornFramework::Signals {

/// The player is given a weapon; carries its data asset, which the asset database keeps alive.
class WeaponCollectedSignal {
public:
    explicit WeaponCollectedSignal(const Gameplay::WeaponData* weapon) : _weapon(weapon) {}
    const Gameplay::WeaponData* Weapon() const { return _weapon; }

private:
    const Gameplay::WeaponData* _weapon;
};

}  // namespace VornFramework::Signals
