#pragma once
// The gameplay scene's pool of resource pickups; a class of its own so the scene's scope can
// hand it to its users apart from the other pools.
#include "Core/Managers/Pooling/ObjectPoolManager.h"

namespace Core::Managers::Pooling {

/// An ObjectPoolManager registered on its own in the gameplay scene.
class ResourcesPoolManager : public ObjectPoolManager {};

}  // namespace Core::Managers::Pooling
