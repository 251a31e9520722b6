/*
 * Keeps the ordered layer names and turns a name into its position, falling back to Default for
 * names it does not hold.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

SortingLayers::SortingLayers() {
    Set({"Background", "Ground", "Default", "Characters", "Effects", "Foreground"});
}

void SortingLayers::Set(std::vector<std::string> names) {
    // This guarantee lets Find look up the fallback with at(), which would throw if Default were
    // absent.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    _names = std::move(names);
    _index.clear();
    // emplace keeps the first of two equal names, the one the scan in Find also returns.
    for (size_t i = 0; i < _names.size(); ++i) _index.emplace(_names[i], static_cast<int>(i));
}

int SortingLayers::Find(std::string_view name) const {
    // A handful of layers: a scan beats a hash of a string made for the purpose.
    for (size_t i = 0; i < _names.size(); ++i)
        if (SameName(_names[i], name)) {
            _lastFound = i;
            return static_cast<int>(i);
        }
    std::string key(name);
    if (_reported.insert(key).second)
        log::Warning("Unknown sorting layer '{0}', drawn as Default", key);
    return _index.at("Default");
}

}  // namespace engine::render
