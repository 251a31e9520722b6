#include "VornFramework/Managers/Gameplay/Enemies/EnemyBullet.h"

#include "Station/WallManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace VornFramework::Managers::Gameplay {

void EnemyBullet::OnCreate() {
    if (const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(runtime()))
        _wallLayer = world->NameToLayer("Wall");
}

void EnemyBullet::Hit(engine::Collider& other) {
    if (_wallManager && other.layer() == _wallLayer)
        _wallManager->DealDamage(damage);
}

}  // namespace VornFramework::Managers::Gameplay
