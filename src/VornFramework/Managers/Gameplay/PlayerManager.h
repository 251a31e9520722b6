#pragma once
// The gameplay scene's way to the player. For now it carries the player's dead flag, which
// the wall sets when it falls and the session watches every frame; it stays set for the
// rest of the scene.
#include "engine/core/Component.h"

namespace VornFramework::Managers::Gameplay {

class PlayerManager : public engine::Component {
public:
    /// True once the player has died (or the wall has fallen).
    bool IsDead() const { return _isDead; }
    void SetIsDead(bool isDead) { _isDead = isDead; }

private:
    bool _isDead = false;
};

}  // namespace VornFramework::Managers::Gameplay
