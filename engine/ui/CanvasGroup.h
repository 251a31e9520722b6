#pragma once
// Settings for a whole branch of the UI: its opacity (multiplied down the tree), whether its
// controls react, and whether it catches pointer input at all.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Ignores the groups above it.
    bool ignoreParentGroups = false;

    void Fields(content::FieldVisitor& v);

    /// The product of the alphas of the groups on `object` and above it.
    static float AlphaAt(const GameObject& object);
    /// False when a group on `object` or above it is not interactable.
    static bool InteractableAt(const GameObject& object);
    /// False when a group on `object` or above it lets pointer input through.
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine::ui
