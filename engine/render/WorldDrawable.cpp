/*
 * Takes the sorting height from the transform's y position.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/Transform.h"

namespace engine::render {

float WorldDrawable::sortingHeight() const {
    return transform().position().y;
}

}  // namespace engine::render
