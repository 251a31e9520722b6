#pragma once
// Keeps the saved game: reads it at start-up, hands each entry to its service, writes it when
// the application goes to the background or quits, and compares it with a cloud copy.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Managers/GameState/CloudGameStateInfo.h"
#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/GameStateInfo.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"
#include "engine/core/Event.h"
#include "engine/di/Container.h"

namespace engine::di {
class SignalBus;
}
namespace Core::Signals {
class GameLoadedSignal;
class SaveGameSignal;
}  // namespace Core::Signals
namespace Core::Managers {
class PlaytimeManager;
}
namespace Core::Managers::GameState::Migrations {
class MigrationManager;
}

namespace Core::Managers::GameState {

/// The game state store: one entry per persistent service plus the header, in the file
/// "state.bin" of the data folder. A single service of the project scope. Every file error is
/// logged and the game goes on; a failed write leaves the previous file as it was.
class GameStateManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    /// The header's entry key, always the last member of the file.
    static constexpr std::string_view GameStateInfoKey = "GameStateInfo";
    static const RecordType& GameStateInfoType() { return RecordType::Of<GameStateInfo>(); }

    /// What the store needs of the application, apart from its services.
    struct Environment {
        /// The persistent data folder; the save file is "state.bin" in it.
        std::filesystem::path dataFolder;
        /// The application's version, written into the header at every save.
        std::string applicationVersion;
        /// Development builds also log a file that could not be read.
        bool developmentBuild = true;
    };

    /// `persistentServices` are the services whose entries are saved, in the order their
    /// members are written. `onBackgrounding` and `onQuit` are the application's events for
    /// losing focus and quitting; once the game is loaded, each writes the file. Every
    /// collaborator must outlive the store. Throws std::invalid_argument when two services
    /// share an entry key (or one claims the header's).
    GameStateManager(std::vector<IPersistentService*> persistentServices,
                     engine::Event<>& onBackgrounding, engine::Event<>& onQuit,
                     Migrations::MigrationManager& migrationManager,
                     PlaytimeManager& playtimeManager, engine::di::SignalBus& signalBus,
                     Environment environment);

    /// Container hook, once the project scope is built: listens for the game-loaded and
    /// save-game signals.
    void Initialize() override;
    /// Container hook, when the project scope ends: ends every subscription. Writes nothing.
    void Dispose() override;

    /// Called once by the start-up driver: reads the save file and applies each entry to its
    /// service, or, when there is no usable saved game, starts a fresh one and writes it at
    /// once. A file that was read but held no usable saved game is first kept beside it as
    /// "state.bin.unreadable" (replacing an older one). A file that is there but cannot be
    /// read is left as it is, and nothing is written over it for the rest of the run. True
    /// when a saved game is held afterwards, which is always so.
    bool LoadState();

    /// A saved game (its header) is held.
    bool GameStateExists() const { return _gameStateInfo.has_value(); }
    /// The held header and saved game, or null.
    const GameStateInfo* CurrentGameStateInfo() const;
    const GameStateData* CurrentGameStateData() const;
    /// The save file's path.
    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }

    /// The save file's raw bytes, empty when there is none (for a cloud upload).
    std::vector<std::uint8_t> GetSaveStateBytes() const;
    /// Forgets the held saved game and deletes the save file; nothing is saved until a new
    /// header exists.
    void RemoveSaveState();

    /// Signal handlers. After the game-loaded signal, losing focus or quitting writes the file;
    /// a save-game signal refreshes the snapshot and writes the file when it asks to persist.
    void OnGameLoaded(const Core::Signals::GameLoadedSignal& signal);
    void OnSaveGame(const Core::Signals::SaveGameSignal& signal);
    /// Snapshots the services and writes the file; runs when the application loses focus or
    /// quits after the game was loaded.
    void OnBackgrounding();

    /// Compares a downloaded cloud copy with the local progress by play time. When the cloud
    /// copy has less, records it and calls back with false; when it has as much or more,
    /// records it and logs that the conflict window is due, without calling back (the choice
    /// is the window's). Unusable bytes or a failure call back with false. `finishedCallback`
    /// may be empty.
    void CompareCloudSaveWithLocal(std::span<const std::uint8_t> cloudDataBytes,
                                   const std::function<void(bool)>& finishedCallback);
    /// Records the cloud copy's play time and date (now when not given).
    void UpdateCloudSyncInfo(TimeSpan playtime, DateTime syncDate);
    void UpdateCloudSyncInfo(TimeSpan playtime);
    void RemoveCloudSyncInfo();
    /// Sets the held header's result of the last cloud synchronisation, saved with the next
    /// write; does nothing without a header.
    void UpdateCloudSyncState(bool status);
    bool CloudSaveInfoReady() const { return _cloudGameStateInfo.has_value(); }
    /// The recorded cloud play time, or zero.
    TimeSpan CloudSavePlayTime() const;
    /// The recorded cloud date, or kMinDateTime.
    DateTime CloudSaveSyncDate() const;
    /// The header's last synchronisation result. Needs a header: LoadState always makes one.
    bool CloudSaveSyncState() const;
    /// Replaces the save file by `saveStateBytes` as they are, crash-safely; the running game
    /// is not reloaded, so the file takes effect at the next start unless a save overwrites it.
    void OverrideLocalSaveState(std::span<const std::uint8_t> saveStateBytes);

private:
    void ReadState();
    void ApplyState();
    void InitializeState();
    void SaveState(bool persistToDiskImmediately);
    void SnapshotState();
    void WriteState();
    void KeepUnusableFile();

    std::vector<std::pair<std::string, IPersistentService*>> _persistentServices;
    engine::Event<>& _onBackgrounding;
    engine::Event<>& _onQuit;
    Migrations::MigrationManager& _migrationManager;
    PlaytimeManager& _playtimeManager;
    engine::di::SignalBus& _signalBus;
    JsonConverters::GameStateDataConverter _converter;
    Environment _environment;
    std::filesystem::path _saveFilePath;

    // What the start found where the save file goes.
    enum class SaveFile {
        Absent,
        Usable,
        Unusable,    // read, but without a saved game in it: kept aside, then replaced
        Unreadable,  // there, but not read: never written over
    };
    SaveFile _saveFile = SaveFile::Absent;

    std::optional<GameStateData> _gameStateData;
    std::optional<GameStateInfo> _gameStateInfo;
    std::optional<CloudGameStateInfo> _cloudGameStateInfo;

    engine::Subscription _backgroundingSubscription = 0;
    engine::Subscription _quitSubscription = 0;
};

}  // namespace Core::Managers::GameState
