/*
 * Switches its own object off from inside the creation hook.
 */
#include "Utils/EnsureObjectDisabledOnCreation.h"

#include "engine/core/GameObject.h"

namespace Utils {

void EnsureObjectDisabledOnCreation::OnCreate() {
    gameObject().SetActive(false);
}

}  // namespace Utils
