#pragma once
// The gameplay scene's way to the player: the scene's Player, set in the editor. The wall
// marks the player dead through it when it falls, and the session watches that flag every
// frame; it stays set for the rest of the scene.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace VornFramework::Managers::Gameplay {

class Player;

class PlayerManager : public engine::Component {
public:
    /// Editor: the scene's player.
    Gameplay::Player* player = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    Gameplay::Player* Player() const { return player; }

    /// The player's dead flag. A scene without a player (a test's, a sandbox) keeps the flag
    /// here, so a falling wall still ends its session.
    bool IsDead() const;
    void SetIsDead(bool isDead);

private:
    bool _isDead = false;
};

}  // namespace VornFramework::Managers::Gameplay
