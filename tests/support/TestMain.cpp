// Shared main of every test program: quiet log, headless SDL drivers.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

// Lines written once are written once per test, so a test does not depend on which ran first.
class ForgetOnceLines : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::log::ForgetWrittenOnce(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetOnceLines);
    // Tests read lines through a capture; standard error stays quiet but for errors.
    engine::log::SetMinLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
