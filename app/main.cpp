// station-siege: the game's command line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "GameApp.h"
#include "engine/core/BuildInfo.h"

namespace {

// Parses "WxH".
bool ParseSize(const std::string& text, int& w, int& h) {
    std::smatch m;
    static const std::regex re(R"(^(\d{2,5})x(\d{2,5})$)");
    if (!std::regex_match(text, m, re))
        return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w > 0 && h > 0;
}

// Parses "X,Y,W,H".
bool ParseRect(const std::string& text, engine::Rect& r) {
    std::smatch m;
    static const std::regex re(R"(^(\d+),(\d+),(\d+),(\d+)$)");
    if (!std::regex_match(text, m, re))
        return false;
    r = {std::stof(m[1]), std::stof(m[2]), std::stof(m[3]), std::stof(m[4])};
    return r.width > 0 && r.height > 0;
}

const CLI::Validator kWhole(
    [](std::string& text) -> std::string {
        try {
            size_t used = 0;
            long long v = std::stoll(text, &used);
            if (used == text.size() && v >= 0)
                return "";
        } catch (...) {
        }
        return "expected a whole number of 0 or more, got '" + text + "'";
    },
    "N");

}  // namespace

int main(int argc, char** argv) {
    engine::platform::LaunchOptions o;
    GameOptions game;
    std::string window, safeArea, logLevel;
    CLI::App cli{"Station Siege: run a roadside gas station besieged by zombies."};
    cli.set_version_flag("--version", std::string(engine::build::kVersion));
    cli.add_flag("--headless", o.headless, "No window, no sound device");
    cli.add_option("--frames", o.frames, "Stop after N frames")->check(kWhole);
    cli.add_option("--fixed-dt", o.fixedDt, "Every frame lasts S seconds")
        ->check(CLI::Range(0.0001, 1.0));
    cli.add_option("--seed", o.seed, "Seed of every random draw");
    cli.add_option("--data-dir", o.dataDir, "The persistent data folder (save file, preferences)");
    cli.add_option("--screenshot", o.screenshot, "Write frame --screenshot-frame to this PNG");
    cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame --screenshot writes")
        ->check(kWhole);
    cli.add_option("--scene", o.scene,
                   "Load this content scene instead of the normal start-up flow");
    cli.add_option("--input-script", o.inputScript, "Feed scripted input from this file")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.record,
                   "Write every input event, frame by frame, to this file as an input script");
    cli.add_option("--online-services", game.onlineServices,
                   "How the online services answer: ok, fail or hang")
        ->check(CLI::IsMember({"ok", "fail", "hang"}));
    cli.add_flag("--autoplay", game.autoplay, "A bot plays the game through touches");
    cli.add_option("--log-level", logLevel, "Least level written: info, warning, error or off")
        ->check(CLI::IsMember({"info", "warning", "error", "off"}));
    cli.add_option("--stats", o.stats, "At exit, write a JSON summary to this file");
    cli.add_option("--window", window, "Window size WxH (default 540x960)");
    cli.add_option("--safe-area", safeArea, "Simulated safe area X,Y,W,H in window pixels");

    try {
        cli.parse(argc, argv);
        if (!window.empty() && !ParseSize(window, o.windowWidth, o.windowHeight))
            throw CLI::ValidationError("--window", "expected WxH, e.g. 540x960");
        if (!safeArea.empty()) {
            engine::Rect r;
            if (!ParseRect(safeArea, r))
                throw CLI::ValidationError("--safe-area", "expected X,Y,W,H");
            o.safeArea = r;
        }
        if (!o.screenshot.empty() && o.screenshotFrame < 0)
            throw CLI::ValidationError("--screenshot", "needs --screenshot-frame N");
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", engine::build::kVersion);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "station-siege: %s (see --help)\n", e.what());
        return 2;
    }
    if (!logLevel.empty()) {
        engine::LogLevel level;
        engine::log::ParseLevel(logLevel, level);
        o.logLevel = level;
    }
    // A release build writes no log line, whatever the command line says.
    if (!engine::build::kDebugBuild)
        engine::log::SetEnabled(false);

    GameApp app(o, game);
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "station-siege: %s\n", error.c_str());
        return 1;
    }
    return app.Run();
}
