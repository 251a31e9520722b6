/*
 * Decides whether a binding passes a mask, first by a shared group, then by equality of the other
 * fields the mask sets.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputControl.h"

namespace engine::input {

bool InputBinding::HasGroup(std::string_view group) const {
    bool found = false;
    // The walk has no early exit, so a flag keeps the hit; an empty `group` never matches, as
    // empty entries are skipped.
    ForEachListEntry(groups,
                     [&](std::string_view g) { found = found || EqualsIgnoreCase(g, group); });
    return found;
}

bool InputBinding::Matches(const InputBinding& mask) const {
    if (!mask.groups.empty()) {
        bool any = false;
        // Mask groups "Gamepad;Touch" pass a binding in "touch;Keyboard".
        ForEachListEntry(mask.groups, [&](std::string_view g) { any = any || HasGroup(g); });
        if (!any)
            return false;
    }
    auto agrees = [](const std::string& maskField, const std::string& field) {
        return maskField.empty() || EqualsIgnoreCase(maskField, field);
    };
    return agrees(mask.path, path) && agrees(mask.action, action) && agrees(mask.name, name) &&
           agrees(mask.id, id);
}

InputBinding InputBinding::MaskByGroup(std::string_view group) {
    InputBinding mask;
    mask.groups = std::string(group);
    return mask;
}

}  // namespace engine::input
