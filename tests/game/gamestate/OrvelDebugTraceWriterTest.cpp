// The JSON diagnostics adapter: levels and texts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Managers/GameState/OrvelDebugTraceWriter.h"
#include "engine/core/Log.h"

namespace Core::Managers::GameState {
namespace {

using Level = OrvelDebugTraceWriter::TraceLevel;

TEST(OrvelDebugTraceWriterTest, RoutesEachLevelToTheLog) {
    const std::runtime_error boom("boom");
    struct Row {
        Level level;
        const std::exception* exception;
        engine::LogLevel logged;
        const char* text;
    };
    const Row rows[] = {
        {Level::Error, &boom, engine::LogLevel::Error, "bad member - boom"},
        {Level::Error, nullptr, engine::LogLevel::Error, "bad member - "},
        {Level::Warning, &boom, engine::LogLevel::Warning, "bad member"},
        {Level::Info, nullptr, engine::LogLevel::Info, "bad member"},
        {Level::Verbose, nullptr, engine::LogLevel::Info, "bad member"},
    };
    OrvelDebugTraceWriter writer;
    EXPECT_EQ(writer.LevelFilter(), Level::Warning);
    for (const Row& row : rows) {
        engine::log::Capture capture;
        writer.Trace(row.level, "bad member", row.exception);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, row.logged);
        EXPECT_EQ(capture.Lines()[0].text, row.text);
    }
}

}  // namespace
}  // namespace Core::Managers::GameState
