#pragma once
// The gameplay scene's pool of cars; a class of its own so the scene's scope can
// hand it to its users apart from the other pools.
#include "Core/Managers/Pooling/ObjectPoolManager.h"

namespace Core::Managers::Pooling {

/// An ObjectPoolManager registered on its own in the gameplay scene.
class CarPoolManager : public ObjectPoolManager {};

}  // namespace Core::Managers::Pooling
