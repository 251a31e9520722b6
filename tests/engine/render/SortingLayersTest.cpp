#include "engine/render/SortingLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using engine::render::SortingLayers;

// Names of every length up to past the word-sized compares, each asked for as it is and with
// one character changed at every place: only the exact name finds its layer.
TEST(SortingLayers, FindsALayerOnlyByItsExactName) {
    std::vector<std::string> names;
    for (size_t n = 1; n <= 18; ++n) {
        std::string name;
        for (size_t i = 0; i < n; ++i) name += static_cast<char>('a' + (i * 7 + n) % 26);
        names.push_back(name);
    }
    SortingLayers layers;
    layers.Set(names);
    int fallback = layers.IndexOf("Default");
    ASSERT_EQ(layers.names()[static_cast<size_t>(fallback)], "Default");

    for (size_t k = 0; k < layers.names().size(); ++k) {
        const std::string& name = layers.names()[k];
        EXPECT_EQ(layers.IndexOf(name), static_cast<int>(k)) << name;
        // Asked again after another layer, so the remembered last one is not it.
        EXPECT_EQ(layers.IndexOf(layers.names()[(k + 1) % layers.names().size()]),
                  static_cast<int>((k + 1) % layers.names().size()));
        EXPECT_EQ(layers.IndexOf(std::string(name)), static_cast<int>(k)) << name;
        for (size_t i = 0; i < name.size(); ++i) {
            std::string near = name;
            near[i] = near[i] == 'Z' ? 'Y' : 'Z';
            EXPECT_EQ(layers.IndexOf(near), fallback) << near;
        }
        if (name.size() > 1) {
            EXPECT_EQ(layers.IndexOf(std::string_view(name).substr(0, name.size() - 1)), fallback)
                << name << " cut short";
        }
    }
}
