#pragma once
// The wall in front of the gas station: an actor on the "Wall" layer that the zombies' attack
// ranges react to. Its health lives with the WallManager; the wall itself only carries editor
// data for its looks.
#include <vector>

#include "VornFramework/Managers/Gameplay/Entity.h"

class WallManager;
class wallShake;

class Wall : public VornFramework::Managers::Gameplay::Entity {
public:
    engine::GameObject* _wallShakeAnimator = nullptr;
    std::vector<engine::GameObject*> enemies;
    std::vector<engine::GameObject*> explosions;
    wallShake* shake = nullptr;
    engine::GameObject* shakeAnim = nullptr;
    WallManager* _wallManager = nullptr;

    void Fields(engine::content::FieldVisitor& v);
};
