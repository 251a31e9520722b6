/*
 * Holds the layer names and a matrix with one row of bits per layer. A name's index is at once its
 * layer number, its bit in a mask and its row in the matrix, so the order of the names decides
 * every mask. FromJson filters the names, lets the constructor add "Default" and cut the list, and
 * only then reads the collision table, since its rows are looked up by the final numbers. Changes
 * to a pair go through SetCollision, which keeps the matrix symmetric.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

PhysicsLayers::PhysicsLayers() : PhysicsLayers(std::vector<std::string>{}) {}

PhysicsLayers::PhysicsLayers(std::vector<std::string> names) {
    // Adding it in front moves the rest up: "Props", "Actors" become Default 0, Props 1, Actors 2.
    // A "Default" listed elsewhere stays where it is.
    if (std::find(names.begin(), names.end(), kDefault) == names.end())
        names.insert(names.begin(), std::string(kDefault));
    // Checked after the insertion, so 16 names without "Default" make 17 and the last one is
    // dropped.
    if (static_cast<int>(names.size()) > kMaxLayers) {
        log::Error("Physics layers: only {0} layers are possible; '{1}' and later are dropped",
                   kMaxLayers, names[kMaxLayers]);
        names.resize(kMaxLayers);
    }
    _names = std::move(names);
    // AllLayers counts _names, so the names must be stored first. Three layers give rows of 7
    // (binary 111); rows past the count stay 0.
    for (int i = 0; i < count(); ++i) _matrix[static_cast<size_t>(i)] = AllLayers();
}

PhysicsLayers PhysicsLayers::FromJson(const nlohmann::json& physics, std::string_view where) {
    std::vector<std::string> names;
    auto layersIt = physics.find("layers");
    if (layersIt == physics.end() || !layersIt->is_array()) {
        log::Error("{0}: physics.layers: expected a list of layer names", where);
    } else {
        for (size_t i = 0; i < layersIt->size(); ++i) {
            const auto& entry = (*layersIt)[i];
            if (!entry.is_string() || entry.get<std::string>().empty()) {
                log::Error("{0}: physics.layers[{1}]: expected a layer name", where, i);
                // A skipped entry takes no number: "Default", 5, "Actors" gives Actors layer 1,
                // not 2.
                continue;
            }
            std::string name = entry.get<std::string>();
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                log::Error("{0}: physics.layers[{1}]: layer '{2}' is listed twice", where, i, name);
                continue;
            }
            names.push_back(std::move(name));
        }
    }
    PhysicsLayers layers(std::move(names));

    auto tableIt = physics.find("collisions");
    if (tableIt == physics.end())
        return layers;
    if (!tableIt->is_object()) {
        log::Error("{0}: physics.collisions: expected an object of layer name to layer names",
                   where);
        // The matrix still has every pair set here, so a table of the wrong type acts like a
        // missing one.
        return layers;
    }
    // An explicit table starts from nothing colliding; each row adds its pairs both ways.
    layers._matrix.fill(0);
    for (auto& [rowName, row] : tableIt->items()) {
        int a = layers.NameToLayer(rowName);
        if (a < 0) {
            log::Error("{0}: physics.collisions.{1}: no such layer", where, rowName);
            continue;
        }
        if (!row.is_array()) {
            log::Error("{0}: physics.collisions.{1}: expected a list of layer names", where,
                       rowName);
            continue;
        }
        for (size_t i = 0; i < row.size(); ++i) {
            // An entry that is not a string becomes -1 and shares the error for unknown names;
            // dump prints it as it was written.
            int b = row[i].is_string() ? layers.NameToLayer(row[i].get<std::string>()) : -1;
            if (b < 0) {
                log::Error("{0}: physics.collisions.{1}[{2}]: no such layer {3}", where, rowName, i,
                           row[i].dump());
                continue;
            }
            // With Props 1 and Actors 2, listing Props under Actors sets bit 1 in row 2 and bit 2
            // in row 1. A layer collides with itself only if it lists itself.
            layers.SetCollision(a, b, true);
        }
    }
    return layers;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name)
            return static_cast<int>(i);
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    // Static, so the reference returned for a bad number stays valid after the call.
    static const std::string none;
    return Valid(layer) ? _names[static_cast<size_t>(layer)] : none;
}

std::uint32_t PhysicsLayers::MaskOf(std::string_view name) const {
    int layer = NameToLayer(name);
    if (layer < 0) {
        log::Warning("Unknown physics layer '{0}' in a layer mask", name);
        // No bits, so a mask made only of unknown names matches no layer.
        return 0;
    }
    return 1u << layer;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto name : names) mask |= MaskOf(name);
    return mask;
}

std::uint32_t PhysicsLayers::GetMask(const std::vector<std::string>& names) const {
    std::uint32_t mask = 0;
    for (auto& name : names) mask |= MaskOf(name);
    return mask;
}

std::uint32_t PhysicsLayers::AllLayers() const {
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. Three layers give 8 - 1
    // = 7.
    return count() >= 32 ? ~0u : (1u << count()) - 1u;
}

bool PhysicsLayers::Collide(int a, int b) const {
    // The range tests come first because both the array index and the shift depend on them.
    return Valid(a) && Valid(b) && (_matrix[static_cast<size_t>(a)] & (1u << b)) != 0;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b))
        return;
    // Both rows change together because Box2D's filter lets a pair touch only when each side's
    // mask accepts the other. With a equal to b the same bit is simply written twice.
    auto& rowA = _matrix[static_cast<size_t>(a)];
    auto& rowB = _matrix[static_cast<size_t>(b)];
    if (collide) {
        rowA |= 1u << b;
        rowB |= 1u << a;
    } else {
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    }
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return Valid(layer) ? _matrix[static_cast<size_t>(layer)] : 0;
}

}  // namespace engine
