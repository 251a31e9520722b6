#pragma once
// A placeholder service of the project scope for asset loading; it holds nothing and does
// nothing, but other services may already ask for it.
#include "engine/core/Component.h"

namespace Core::Managers {

/// Instance of the project scope, placed on the start scene.
class AssetManager : public engine::Component {};

}  // namespace Core::Managers
