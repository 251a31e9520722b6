/*
 * Answers questions about an object by walking from it up through its parents and combining the
 * enabled groups found on the way. Nothing is cached, so a changed setting shows at the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::Fields(content::FieldVisitor& v) {
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

namespace {
// The visitor ends the walk by returning false.
template <class F>
void ForGroupsUp(const GameObject& object, F&& visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            if (!visit(*g))
                return;
            // Acts only once the object's other groups are visited, so a group beside this one
            // still counts.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop)
            return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    ForGroupsUp(object, [&](const CanvasGroup& g) {
        // Clamped before multiplying: 0.5 under 0.5 gives 0.25, and 1.5 counts as 1.
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool ok = true;
    ForGroupsUp(object, [&](const CanvasGroup& g) {
        ok = ok && g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool ok = true;
    ForGroupsUp(object, [&](const CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

}  // namespace engine::ui
