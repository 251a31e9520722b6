#pragma once
// The physics layers, by name, and which pairs of layers collide. A scene object names its
// layer; its colliders take the layer's bit as their category and the layer's row of the
// collision matrix as the set of layers they may touch. Queries filter by a mask of layers.
// They are also the table the content files' layer masks are read with.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/LayerMask.h"

namespace engine {

class PhysicsLayers : public content::LayerNames {
public:
    /// Box2D filters carry 16 category bits, so there are at most 16 layers.
    static constexpr int kMaxLayers = 16;
    /// The layer every object is on unless it names another.
    static constexpr std::string_view kDefault = "Default";

    /// Only "Default", colliding with itself.
    PhysicsLayers();
    /// The given layers in order (the index is the layer number), every pair colliding.
    /// "Default" is added in front when missing; names past the limit are dropped with an
    /// error in the log.
    explicit PhysicsLayers(std::vector<std::string> names);

    /// Reads the "layers" list and the "collisions" table of a physics settings object:
    ///   "layers": ["Default", "Props", "Actors", ...],
    ///   "collisions": { "Actors": ["Default", "Props"], ... }
    /// A pair collides when either layer lists the other; a pair nobody lists does not.
    /// Without a "collisions" table every pair collides. Bad entries are logged as errors
    /// naming `where` and are skipped.
    static PhysicsLayers FromJson(const nlohmann::json& physics, std::string_view where);

    int count() const { return static_cast<int>(_names.size()); }
    const std::vector<std::string>& names() const { return _names; }
    /// The layer number of a name, or -1 when there is no such layer.
    int NameToLayer(std::string_view name) const override;
    /// The name of a layer number, or "" when out of range.
    const std::string& LayerToName(int layer) const override;

    /// The bits of the named layers; unknown names are logged as warnings and left out.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    std::uint32_t GetMask(const std::vector<std::string>& names) const;
    /// Every layer.
    std::uint32_t AllLayers() const;

    /// Whether colliders on these two layers make contacts.
    bool Collide(int a, int b) const;
    void SetCollision(int a, int b, bool collide);
    /// The mask of layers that `layer` collides with (0 for an unknown layer).
    std::uint32_t CollisionMask(int layer) const;

private:
    bool Valid(int layer) const { return layer >= 0 && layer < count(); }
    std::uint32_t MaskOf(std::string_view name) const;

    std::vector<std::string> _names;
    std::array<std::uint32_t, kMaxLayers> _matrix{};
};

}  // namespace engine
