/*
 * Lets a test run the store against a real folder and then look at the file it leaves. A test
 * calls MakeStore, drives the store through the bus, the events and Tick, and checks the outcome
 * with FileText, ReadHeader or WholeFilePattern; SaveText supplies a file to start from. The
 * fixture owns the collaborators it hands to the store, except extra services, which the test must
 * keep alive itself.
 */
#pragma once
// A game state store over real collaborators: the signal bus, the playtime tracker, the
// migration chain and a scratch data folder.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "Core/Managers/GameState/GameStateManager.h"
#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "Core/Managers/GameState/Migrations/MigrationManager.h"
#include "Core/Managers/GameState/Migrations/TestMigrationTo1.h"
#include "Core/Managers/PlaytimeManager.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "Core/Signals/SaveGameSignal.h"
#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

namespace Core::Managers::GameState::test {

// The header entry without outer braces, so that SaveText can splice it in after the playtime
// entry.
inline constexpr const char* kHeader =
    R"("GameStateInfo":{"Version":"0.9.0","CurrentGameVersion":0,)"
    R"("InstallationDate":"2024-01-01T00:00:00Z","Timestamp":"2024-01-02T00:00:00.25Z",)"
    R"("PlayThroughId":"0123abcd-4567-89ef-0a1b-2c3d4e5f6789","LastCloudSyncState":false,)"
    R"("LastCloudSyncDate":"2024-01-01T00:00:00Z"})";
// Equals PlayThroughId in kHeader; the two have to change together.
inline constexpr const char* kKnownId = "0123abcd-4567-89ef-0a1b-2c3d4e5f6789";

/// A whole saved game as the store writes it, with the given playtime record.
inline std::string SaveText(std::int64_t heartbeat, const char* playTime) {
    // The play time goes in as raw text, so the caller picks the number's spelling: 100 and "2.5"
    // give "LastHeartbeat":100,"PlayTime":2.5.
    return std::string(R"({"PlaytimeManager":{"LastHeartbeat":)") + std::to_string(heartbeat) +
           R"(,"PlayTime":)" + playTime + "}," + kHeader + "}";
}

/// Matches a complete file: the playtime record, then the seven header members in order.
inline const std::regex& WholeFilePattern() {
    // Compiled once, on first use. It has no anchors, so only std::regex_match checks the whole
    // text. Fractions take one to seven digits: .25 passes, a bare dot does not.
    static const std::regex pattern(
        R"(\{"PlaytimeManager":\{"LastHeartbeat":-?\d+,"PlayTime":[-0-9.e+]+\},)"
        R"("GameStateInfo":\{"Version":"[^"]*","CurrentGameVersion":-?\d+,)"
        R"("InstallationDate":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?Z",)"
        R"("Timestamp":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?Z",)"
        R"("PlayThroughId":"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}",)"
        R"("LastCloudSyncState":(true|false),)"
        R"("LastCloudSyncDate":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?Z"\}\})");
    return pattern;
}

// A view, not a copy: the text must outlive the span.
inline std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() {
        bus.DeclareSignal<Signals::GameLoadedSignal>();
        bus.DeclareSignal<Signals::SaveGameSignal>();
    }
    // The store is null if the test never called MakeStore. It is disposed before the playtime
    // tracker it was built with.
    ~StoreFixture() override {
        if (store)
            store->Dispose();
        playtime.Dispose();
    }

    /// Builds the store as the container does and runs the initialise hooks.
    GameStateManager& MakeStore(std::vector<IPersistentService*> extraServices = {},
                                std::filesystem::path dataFolder = {}) {
        // The playtime tracker goes last, after the test's own services.
        std::vector<IPersistentService*> services = std::move(extraServices);
        services.push_back(&playtime);
        GameStateManager::Environment environment{dataFolder.empty() ? folder.Path() : dataFolder,
                                                  "1.2.3", true};
        store = std::make_unique<GameStateManager>(services, backgrounding, quit, migrations,
                                                   playtime, bus, environment);
        store->Initialize();
        playtime.Initialize();
        return *store;
    }

    // Looks in the scratch folder even when MakeStore was given another data folder.
    std::filesystem::path File() const { return folder.Path() / "state.bin"; }
    std::string FileText() const { return ReadFile(File()); }
    void FireGameLoaded() { bus.Fire(Signals::GameLoadedSignal{}); }
    // The frame's delta is set before the event fires, so handlers see the new value.
    void Tick(std::int64_t unixSeconds, float gameSeconds) {
        frame.deltaTime = gameSeconds;
        tick.Invoke(unixSeconds);
    }
    // Text that cannot be read fails the test but still returns a default header, so the caller
    // runs on.
    GameStateInfo ReadHeader() const {
        auto data = JsonConverters::GameStateSerializer::Deserialize(FileText(), *MakeConverter());
        EXPECT_TRUE(data.has_value());
        const GameStateInfo* info =
            data ? data->Find("GameStateInfo")->As<GameStateInfo>() : nullptr;
        return info ? *info : GameStateInfo{};
    }

    // Members are destroyed in reverse order: the store goes first and the folder last, after
    // everything that may use its files.
    ScratchFolder folder;
    engine::di::SignalBus bus;
    engine::Event<> backgrounding;
    engine::Event<> quit;
    engine::Event<std::int64_t> tick;
    engine::FrameTime frame;
    Migrations::TestMigrationTo1 migrationTo1;
    Migrations::MigrationManager migrations{{&migrationTo1}};
    PlaytimeManager playtime{bus, tick, frame};
    std::unique_ptr<GameStateManager> store;
};

}  // namespace Core::Managers::GameState::test
