#include "engine/physics/Register.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsComponents(content::ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<CircleCollider>("CircleCollider");
}

}  // namespace engine
