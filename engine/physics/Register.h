#pragma once
// Makes the physics components known to content files:
//   "Rigidbody", "BoxCollider", "CircleCollider".
#include "engine/content/ComponentRegistry.h"

namespace engine {

/// Registers the physics component types; called once by the application while it composes
/// its registry (the physics world itself is a runtime system, see PhysicsWorld.h).
void RegisterPhysicsComponents(content::ComponentRegistry& registry);

}  // namespace engine
