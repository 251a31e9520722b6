// Focus, pause and quit notifications from the platform, through the engine's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Managers/ApplicationEventsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using Core::Managers::ApplicationEventsManager;

// Each test sends a platform notification through the runtime and then compares the journal of
// raised events with the captured log lines.
struct EventsWorld : ::testing::Test {
    engine::Runtime runtime;
    ApplicationEventsManager* events = nullptr;
    std::vector<std::string> journal;
    engine::log::Capture capture;

    void SetUp() override {
        engine::Scene& scene = runtime.CreateScene("Start", true);
        events = &scene.CreateObject("Events").AddComponent<ApplicationEventsManager>();
        events->OnForegroundingEvent.Add([this] { Note("foreground"); });
        events->OnBackgroundingEvent.Add([this] { Note("background"); });
        events->OnApplicationFocusEvent.Add(
            [this](bool f) { Note(f ? "focus(true)" : "focus(false)"); });
        events->OnApplicationPauseEvent.Add(
            [this](bool p) { Note(p ? "pause(true)" : "pause(false)"); });
        events->OnApplicationQuitEvent.Add([this] { Note("quit"); });
    }
    // Each event is noted with the number of log lines written before it, so the order of
    // log line and events is visible.
    void Note(const std::string& what) {
        // An entry such as "quit@1" means that one line was already logged when the quit event was
        // raised; "quit@0" would mean the event came first.
        journal.push_back(what + "@" + std::to_string(capture.Lines().size()));
    }
};

TEST_F(EventsWorld, LosingFocusLogsThenRaisesBackgroundingThenFocus) {
    // The manager starts out as not in the foreground, yet losing focus still logs and raises both
    // events. They do not depend on a change of state.
    EXPECT_FALSE(events->InForeground());
    runtime.SendAppFocus(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"background@1", "focus(false)@1"}));
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Application sent to background"});
    EXPECT_FALSE(events->InForeground());

    // Only the journal is cleared. The capture keeps its first line, so the events of the next
    // step are noted with 2.
    journal.clear();
    runtime.SendAppFocus(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"foreground@2", "focus(true)@2"}));
    EXPECT_TRUE(capture.Contains("Application came to foreground"));
    EXPECT_TRUE(events->InForeground());
}

// Gaining focus writes the first log line, so pause and unpause are noted at 2 and 3. Neither may
// raise the foreground or background events or change what InForeground reports.
TEST_F(EventsWorld, PauseRaisesOnlyThePauseEventAndKeepsTheFocusState) {
    runtime.SendAppFocus(true);
    journal.clear();
    runtime.SendAppPause(true);
    runtime.SendAppPause(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause(true)@2", "pause(false)@3"}));
    EXPECT_TRUE(capture.Contains("Application paused"));
    EXPECT_TRUE(capture.Contains("Application unpaused"));
    EXPECT_TRUE(events->InForeground());
}

TEST_F(EventsWorld, QuitLogsThenRaisesTheQuitEvent) {
    // One notification gives exactly one line and one event, the line first.
    runtime.SendAppQuit();
    EXPECT_EQ(journal, std::vector<std::string>{"quit@1"});
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Application quit"});
}

}  // namespace
