#pragma once
// The game's content in a test of its own (see GameSetup.h), with a scene to look things up
// in.
//
// A fixture derives from it, binds what more its scenes need in `outer` and then calls
// BuildOuter() from its own constructor.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/support/GameSetup.h"

namespace game_test {

class GameWorld : public ::testing::Test, public GameSetup {
protected:
    /// `more` adds systems to the fixture's own (for example the renderer, which then draws
    /// into a headless window of `width` x `height` pixels).
    explicit GameWorld(engine::host::Systems more = engine::host::Systems::None, int width = 540,
                       int height = 960, std::uint64_t seed = 7)
        : GameSetup(more, width, height, seed) {}

    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* o = scene->Find(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
};

}  // namespace game_test
