#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/host/FrameHost.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "support/DeepJson.h"

namespace fs = std::filesystem;
using engine::platform::PreferenceStore;

namespace {

fs::path TempFolder(const std::string& name) {
    fs::path p =
        fs::temp_directory_path() / ("siege-prefs-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(PreferenceStore, ValuesSurviveASaveAndReload) {
    fs::path dir = TempFolder("roundtrip");
    {
        PreferenceStore prefs(dir / "prefs.json");
        EXPECT_FLOAT_EQ(prefs.GetFloat("BackgroundMusicVolume", 0.5f), 0.5f);
        prefs.SetFloat("BackgroundMusicVolume", 0.25f);
        prefs.SetInt("CurrentLanguage", 1);
        prefs.SetString("Name", "Ola");
        EXPECT_TRUE(prefs.dirty());
        EXPECT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.dirty());
    }
    PreferenceStore again(dir / "prefs.json");
    EXPECT_FLOAT_EQ(again.GetFloat("BackgroundMusicVolume", 0.5f), 0.25f);
    EXPECT_EQ(again.GetInt("CurrentLanguage"), 1);
    EXPECT_EQ(again.GetString("Name"), "Ola");
    EXPECT_EQ(again.GetInt("Name", 7), 7) << "a value of another kind reads as the default";
    fs::remove_all(dir);
}

TEST(PreferenceStore, BadFilesAreLoggedAndTreatedAsAbsent) {
    const std::vector<std::string> bad = {"",
                                          "not json",
                                          "[1, 2]",
                                          "{\"a\": 1",
                                          "\"text\"",
                                          "{\"b\":" + test::NestedArrays() + "}",
                                          test::NestedObjects()};
    for (auto& text : bad) {
        fs::path dir = TempFolder("bad");
        std::ofstream(dir / "prefs.json") << text;
        engine::log::Capture capture;
        PreferenceStore prefs(dir / "prefs.json");
        const std::string shown = text.substr(0, 40);
        EXPECT_FALSE(prefs.HasKey("a")) << shown;
        EXPECT_EQ(capture.Lines().size(), 1u) << shown;
        prefs.SetInt("a", 2);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceStore(dir / "prefs.json").GetInt("a"), 2) << "the bad file is replaced";
        fs::remove_all(dir);
    }
}

TEST(PreferenceStore, FrameLoopSavesChangesAtMostOnceASecond) {
    fs::path dir = TempFolder("frames");
    engine::host::FrameHost host(
        {.systems = engine::host::Systems::Preferences, .preferencesFile = dir / "prefs.json"});
    engine::Runtime& runtime = host.runtime();
    auto& prefs = host.preferences();
    prefs.SetFloat("v", 1);
    runtime.Step(0.1f);
    EXPECT_FALSE(prefs.dirty());
    prefs.SetFloat("v", 2);
    runtime.Step(0.1f);
    EXPECT_TRUE(prefs.dirty()) << "a second write waits";
    for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
    EXPECT_FALSE(prefs.dirty());
    EXPECT_FLOAT_EQ(PreferenceStore(dir / "prefs.json").GetFloat("v"), 2);
    fs::remove_all(dir);
}

// Going to the background or losing focus may be the last the game hears before it is
// killed, so the changes are written then and there.
TEST(PreferenceStore, BackgroundingAndLosingFocusSaveAtOnce) {
    struct Row {
        const char* event;
        void (*send)(engine::Runtime&);
        bool saves;
    };
    const Row rows[] = {
        {"background", [](engine::Runtime& r) { r.SendAppPause(true); }, true},
        {"focus lost", [](engine::Runtime& r) { r.SendAppFocus(false); }, true},
        {"foreground", [](engine::Runtime& r) { r.SendAppPause(false); }, false},
        {"focus gained", [](engine::Runtime& r) { r.SendAppFocus(true); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        fs::path dir = TempFolder("events");
        engine::host::FrameHost host(
            {.systems = engine::host::Systems::Preferences, .preferencesFile = dir / "prefs.json"});
        engine::Runtime& runtime = host.runtime();
        auto& prefs = host.preferences();
        runtime.Step(0.1f);  // the timer's own write is spent
        prefs.SetInt("CurrentLanguage", 2);
        row.send(runtime);
        EXPECT_EQ(prefs.dirty(), !row.saves);
        EXPECT_EQ(PreferenceStore(dir / "prefs.json").GetInt("CurrentLanguage"), row.saves ? 2 : 0);
        fs::remove_all(dir);
    }
}

// A number outside the range of the type asked for is an invalid value: the default, with a
// warning, never a wrapped or undefined conversion.
TEST(PreferenceStore, NumbersOutOfRangeReadAsTheDefault) {
    struct Row {
        const char* value;
        bool asInt;
        double expected;
        bool warns;
    };
    const Row rows[] = {
        {"4294967298", true, -1, true},
        {"-2147483649", true, -1, true},
        {"18446744073709551615", true, -1, true},
        {"2147483647", true, 2147483647, false},
        {"-2147483648", true, -2147483648.0, false},
        {"1e300", false, 0.5, true},
        {"-1e300", false, 0.5, true},
        {"3.4e38", false, 3.4e38f, false},
        {"1e-300", false, 0.0, false},  // too small to tell from zero is still zero
        {"7", false, 7, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        fs::path dir = TempFolder("range");
        std::ofstream(dir / "prefs.json") << "{\"Volume\": " << row.value << "}";
        PreferenceStore prefs(dir / "prefs.json");
        engine::log::Capture capture;
        if (row.asInt) {
            EXPECT_EQ(prefs.GetInt("Volume", -1), static_cast<int>(row.expected));
        } else {
            EXPECT_EQ(prefs.GetFloat("Volume", 0.5f), static_cast<float>(row.expected));
        }
        ASSERT_EQ(capture.Lines().size(), row.warns ? 1u : 0u);
        if (row.warns) {
            EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warning);
            EXPECT_EQ(capture.Texts()[0].rfind("Preference Volume holds ", 0), 0u)
                << capture.Texts()[0];
        }
        fs::remove_all(dir);
    }
}

TEST(OpenAddress, OnlyWebAddressesAreOpened) {
    struct Row {
        const char* url;
        bool ok;
    };
    const Row rows[] = {
        {"https://station-siege.example/privacy-policy", true},
        {"HTTP://station-siege.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.example/ x", false},
        {"", false},
        {"-https://x", false},
        {"ftp://station-siege.example", false},
        {"https://", false},
        {"http:///privacy-policy", false},
        {"https://?q=1", false},
        {"https://user@:8080/x", false},
        {"http://[]/x", false},
        {"https://user@station-siege.example:8080/x", true},
        {"http://[::1]:8080/", true},
    };
    for (auto& r : rows) EXPECT_EQ(engine::platform::IsOpenableAddress(r.url), r.ok) << r.url;
}

}  // namespace

#include "engine/platform/InputScript.h"

namespace {

TEST(InputScript, LinesBecomeDeviceEventsInFrameOrder) {
    std::vector<engine::platform::ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(
        engine::platform::ParseInputScript("# a tap and a key\n5 down 100 200\n6 move 110 210\n7 "
                                           "up 110 210\n\n3 key W down\n9 focus lost\n"
                                           "10 pause on\n12 quit\n",
                                           events, error))
        << error;
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_EQ(events[0].event.type, SDL_KEYDOWN);
    EXPECT_EQ(events[0].event.key.keysym.scancode, SDL_SCANCODE_W);
    EXPECT_EQ(events[1].event.type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(events[1].event.button.x, 100);
    EXPECT_EQ(events[2].event.motion.state, SDL_BUTTON_LMASK) << "a move between down and up drags";
    EXPECT_EQ(events[4].event.window.event, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(events[5].event.type, SDL_APP_WILLENTERBACKGROUND);

    engine::platform::InputScriptPlayer player(events);
    EXPECT_EQ(player.Due(2).size(), 0u);
    EXPECT_EQ(player.Due(6).size(), 3u);
    EXPECT_EQ(player.Due(100).size(), 4u);
    EXPECT_TRUE(player.finished());
}

TEST(InputScript, BadLinesNameTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"x down 1 2", "1: a frame number comes first"},
        {"1 down 1", "1: down needs X and Y"},
        {"1 key NoSuchKey down", "1: unknown key 'NoSuchKey'"},
        {"1 focus maybe", "1: focus needs lost or gained"},
        {"\n1 jump", "2: unknown event 'jump'"},
        {"1 quit now", "1: unexpected 'now'"},
        {"-3 quit", "1: a frame number comes first"},
    };
    for (auto& [text, expect] : rows) {
        std::vector<engine::platform::ScriptedEvent> events;
        std::string error;
        EXPECT_FALSE(engine::platform::ParseInputScript(text, events, error)) << text;
        EXPECT_EQ(error, expect) << text;
    }
}

}  // namespace
