#pragma once
// The named sorting layers, back to front. Drawables name their layer; the renderer draws
// lower layers first.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::render {

class SortingLayers {
public:
    /// Background, Ground, Default, Characters, Effects, Foreground.
    SortingLayers();

    /// Replaces the layers (back to front). "Default" is added at the back when missing.
    void Set(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return _names; }

    /// The place of a layer; an unknown name is reported once and sorts as "Default".
    int IndexOf(std::string_view name) const;

private:
    std::vector<std::string> _names;
    std::unordered_map<std::string, int> _index;
    mutable std::unordered_set<std::string> _reported;
};

}  // namespace engine::render
