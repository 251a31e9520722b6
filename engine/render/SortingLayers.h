#pragma once
// The named sorting layers, back to front. Drawables name their layer; the renderer draws
// lower layers first.
#include <cstdint>
#include <cstring>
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
    int IndexOf(std::string_view name) const {
        // Asked for every drawable every frame, and one after another mostly name the same
        // layer: the last one found is tried first, here.
        if (_lastFound < _names.size() && SameName(_names[_lastFound], name))
            return static_cast<int>(_lastFound);
        return Find(name);
    }

private:
    int Find(std::string_view name) const;
    // Equality of two short names with a few word loads (overlapping where the length is
    // odd), never reading past either; other lengths go to the library.
    static bool SameName(std::string_view a, std::string_view b) {
        size_t n = a.size();
        if (n != b.size())
            return false;
        const char *x = a.data(), *y = b.data();
        if (n >= 8 && n <= 16)
            return Load<std::uint64_t>(x) == Load<std::uint64_t>(y) &&
                   Load<std::uint64_t>(x + n - 8) == Load<std::uint64_t>(y + n - 8);
        if (n >= 4 && n < 8)
            return Load<std::uint32_t>(x) == Load<std::uint32_t>(y) &&
                   Load<std::uint32_t>(x + n - 4) == Load<std::uint32_t>(y + n - 4);
        return a == b;
    }
    template <class Word>
    static Word Load(const char* p) {
        Word w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }

    std::vector<std::string> _names;
    std::unordered_map<std::string, int> _index;
    mutable std::unordered_set<std::string> _reported;
    mutable size_t _lastFound = 0;
};

}  // namespace engine::render
