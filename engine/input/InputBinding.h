#pragma once
// A binding as the definition states it: which action, which path, in which groups.
#include <string>
#include <string_view>

namespace engine::input {

/// One binding of an action map. A composite binding ("2DVector") is followed by its
/// part bindings, whose `name` is the part ("up", "left"). `groups` lists the control
/// schemes the binding belongs to, separated by ';' (empty entries are ignored).
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// True if `group` is one of the binding's groups, ignoring case.
    bool HasGroup(std::string_view group) const;

    /// True if the binding passes `mask`: every field the mask sets must agree. The mask's
    /// groups pass if the binding has any one of them; its path, action, name and id must
    /// be equal (ignoring case).
    bool Matches(const InputBinding& mask) const;

    /// A mask that lets through the bindings of one group (a control scheme's group).
    static InputBinding MaskByGroup(std::string_view group);
};

/// Calls `f` with each non-empty entry of a ';'-separated list.
template <class F>
void ForEachListEntry(std::string_view list, F&& f) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string_view::npos)
            end = list.size();
        std::string_view entry = list.substr(start, end - start);
        if (!entry.empty())
            f(entry);
        start = end + 1;
    }
}

}  // namespace engine::input
