#pragma once
// A set of physics layers as an editor field: written in files as a list of layer names,
// read into bits once at load, compared against layer numbers at run time.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::content {

/// The layer table content files are read against; the physics settings provide it.
class LayerNames {
public:
    virtual ~LayerNames() = default;
    /// The layer number of a name, or -1 when there is no such layer.
    virtual int NameToLayer(std::string_view name) const = 0;
    /// The name of a layer number, or "" when there is none.
    virtual const std::string& LayerToName(int layer) const = 0;
};

struct LayerMask {
    static constexpr int kMaxLayers = 32;

    std::uint32_t bits = 0;

    /// Whether the layer with this number is in the mask (never for a negative number).
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kMaxLayers && ((bits >> layer) & 1u) != 0;
    }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine::content
