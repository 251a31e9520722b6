/*
 * Gathers the services' records into one in-memory snapshot, writes it to a file, and on loading
 * hands the records back. Loading reads the file first, then either applies it or starts a new
 * state and saves that at once. Saving takes a snapshot and then optionally writes it. Both halves
 * depend on the header being present, and `_saveFile` carries what loading learned about the file
 * to the later writes. Cloud figures are held separately and are not part of the snapshot.
 */
#include "Core/Managers/GameState/GameStateManager.h"

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "Core/Managers/GameState/CloudSaveComparison.h"
#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "Core/Managers/GameState/Migrations/MigrationManager.h"
#include "Core/Managers/PlaytimeManager.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "Core/Signals/SaveGameSignal.h"
#include "Utils/PerformanceCounter.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/AtomicFile.h"

namespace Core::Managers::GameState {
namespace {

using Core::Signals::GameLoadedSignal;
using Core::Signals::SaveGameSignal;
using JsonConverters::GameStateSerializer;

// Elapsed time of `action` in milliseconds, as every step of the store logs it.
double MeasureMilliseconds(const std::function<void()>& action) {
    return std::chrono::duration<double, std::milli>(Utils::PerformanceCounter::Measure(action))
        .count();
}

// Where a save file that held no saved game is kept.
std::filesystem::path KeptPathOf(const std::filesystem::path& saveFile) {
    // The suffix is appended to the full name and does not replace the extension: "state.bin"
    // becomes "state.bin.unreadable" in the same folder.
    std::filesystem::path kept = saveFile;
    kept += ".unreadable";
    return kept;
}

// The save file's bytes; throws with the file's name and the reason when it cannot be read.
std::string ReadSaveBytes(const std::filesystem::path& path) {
    engine::FileReadError error;
    std::optional<std::string> bytes = engine::ReadWholeFile(path, error);
    if (!bytes)
        throw std::runtime_error(
            fmt::format("Could not read {0}: {1}", path.string(), error.reason));
    // Without the move the string would be copied, since the value inside the optional is not
    // itself a local variable.
    return std::move(*bytes);
}

// The view borrows the bytes, so it must not outlive the span's storage.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Pairs each service with an owned copy of its key, in the order given. Keys must be unique
// because a snapshot holds one record per key, and a second service would replace the first one's
// record. The service pointers are borrowed and must stay valid as long as the manager uses them.
std::vector<std::pair<std::string, IPersistentService*>> KeyServices(
    const std::vector<IPersistentService*>& services) {
    std::vector<std::pair<std::string, IPersistentService*>> keyed;
    for (IPersistentService* service : services) {
        std::string key(service->EntryKey());
        for (const auto& entry : keyed) {
            if (entry.first == key) {
                throw std::invalid_argument(
                    fmt::format("Two persistent services share the entry key {0}", key));
            }
        }
        keyed.emplace_back(std::move(key), service);
    }
    return keyed;
}

}  // namespace

// The converter also gets the header's key and type, which lets ReadState take the header out as a
// GameStateInfo. The path is built from the `_environment` member, as the parameter has been moved
// from, so that member must be declared before `_saveFilePath`. No event is subscribed to yet.
GameStateManager::GameStateManager(std::vector<IPersistentService*> persistentServices,
                                   engine::Event<>& onBackgrounding, engine::Event<>& onQuit,
                                   Migrations::MigrationManager& migrationManager,
                                   PlaytimeManager& playtimeManager,
                                   engine::di::SignalBus& signalBus, Environment environment)
    : _persistentServices(KeyServices(persistentServices)),
      _onBackgrounding(onBackgrounding),
      _onQuit(onQuit),
      _migrationManager(migrationManager),
      _playtimeManager(playtimeManager),
      _signalBus(signalBus),
      _converter(persistentServices, {{std::string(GameStateInfoKey), &GameStateInfoType()}}),
      _environment(std::move(environment)),
      _saveFilePath(_environment.dataFolder / "state.bin") {}

// Only the two signals are hooked up here. Saving on backgrounding or quitting waits for the
// loaded signal, so a half-started game is not written out.
void GameStateManager::Initialize() {
    _signalBus.Subscribe<GameLoadedSignal>(this, &GameStateManager::OnGameLoaded);
    _signalBus.Subscribe<SaveGameSignal>(this, &GameStateManager::OnSaveGame);
}

void GameStateManager::Dispose() {
    _onBackgrounding.Remove(_backgroundingSubscription);
    _onQuit.Remove(_quitSubscription);
    // Zero means not subscribed, so a later loaded signal can subscribe again.
    _backgroundingSubscription = 0;
    _quitSubscription = 0;
    _signalBus.TryUnsubscribe<GameLoadedSignal>(this, &GameStateManager::OnGameLoaded);
    _signalBus.TryUnsubscribe<SaveGameSignal>(this, &GameStateManager::OnSaveGame);
}

const GameStateInfo* GameStateManager::CurrentGameStateInfo() const {
    // Points into the member, so the pointer is no longer valid after RemoveSaveState.
    return _gameStateInfo ? &*_gameStateInfo : nullptr;
}

const GameStateData* GameStateManager::CurrentGameStateData() const {
    // The next snapshot replaces the contents behind this pointer, so records found through it
    // should not be held across a save.
    return _gameStateData ? &*_gameStateData : nullptr;
}

// The header decides the path: with one the loaded data is applied, without one a new state is
// made. Both paths leave a header in place, so a new game also returns true.
bool GameStateManager::LoadState() {
    ReadState();
    if (_gameStateInfo) {
        ApplyState();
    } else {
        // Must come before InitializeState, which saves immediately and would replace the file
        // that is to be kept.
        if (_saveFile == SaveFile::Unusable)
            KeepUnusableFile();
        InitializeState();
    }
    return _gameStateInfo.has_value();
}

void GameStateManager::ReadState() {
    engine::log::Info("Looking for game state");
    try {
        engine::log::Info("Looking for save state in path:" + _saveFilePath.string());
        // A failure to even look is a read error below, not an absent file.
        std::error_code lookError;
        // exists() also gives false when the look itself fails, so the error code is needed to
        // tell the two apart.
        if (!std::filesystem::exists(_saveFilePath, lookError) && !lookError) {
            engine::log::Info("Game state file not found");
            return;
        }
        if (!lookError)
            engine::log::Info("Game state file found");

        std::optional<std::string> bytes;
        engine::FileReadError readError;
        // The bytes live outside the lambda because the failure branch and the development dump
        // need them afterwards. The measured time covers both reading and deserializing.
        double loadMs = MeasureMilliseconds([&] {
            bytes = engine::ReadWholeFile(_saveFilePath, readError);
            if (bytes)
                _gameStateData = GameStateSerializer::Deserialize(*bytes, _converter);
        });
        if (!bytes) {
            // The file may read at the next start (a passing error, a permission put right),
            // so the progress in it must not be written over by a fresh game.
            _saveFile = SaveFile::Unreadable;
            engine::log::Error("Could not read {0}: {1}", _saveFilePath.string(), readError.reason);
            engine::log::Warning(
                "Game state file is left as it is; this session will not be saved over it");
            return;
        }
        engine::log::Info("Game state loaded in {0}ms", loadMs);
        // Assumed until the header proves otherwise: each early return below leaves this value,
        // and LoadState then moves the file aside.
        _saveFile = SaveFile::Unusable;

        if (!_gameStateData) {
            engine::log::Warning("Game state was not deserialized correctly");
            if (_environment.developmentBuild)
                engine::log::Warning("File dump: " + *bytes);
            return;
        }
        // Needs both an entry under the header's key and a record of the right type; the two cases
        // differ only in what is logged.
        const SaveRecord* header = _gameStateData->Find(GameStateInfoKey);
        if (!header) {
            engine::log::Info("Game state info not found in save file");
            return;
        }
        const GameStateInfo* info = header->As<GameStateInfo>();
        if (!info) {
            engine::log::Info("Game state info was not deserialized correctly");
            return;
        }
        // A separate copy, since records are immutable. Later changes go to this copy and enter
        // the data with the next snapshot.
        _gameStateInfo = *info;
        _saveFile = SaveFile::Usable;

        const int storedVersion = _gameStateInfo->CurrentGameVersion;
        // A save at version 3 with the manager at 5 is migrated from 3; one at 5 or above is left
        // alone. This runs before ApplyState, so services are given the migrated records.
        if (storedVersion < _migrationManager.CurrentGameVersion()) {
            double migrateMs = MeasureMilliseconds(
                [&] { _migrationManager.Migrate(*_gameStateData, storedVersion); });
            // The header keeps the version it was read with; the next save writes the current one.
            engine::log::Info("Game state was migrated from V{0} to V{1} in {2}ms", storedVersion,
                              _migrationManager.CurrentGameVersion(), migrateMs);
        }
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}

void GameStateManager::ApplyState() {
    if (!_gameStateInfo) {
        engine::log::Info("Game state does not exists, cannot apply");
        return;
    }
    engine::log::Info("Applying state to the game");
    double applyMs = MeasureMilliseconds([&] {
        if (!_gameStateData) {
            engine::log::Warning("No save data available in game state");
            return;
        }
        // Services are restored in the order of the saved entries, not in the order they were
        // registered. Entries without a matching service are passed over, the header among them,
        // and a service without an entry gets no call.
        for (const auto& [key, record] : *_gameStateData) {
            for (auto& [serviceKey, service] : _persistentServices) {
                if (serviceKey != key)
                    continue;
                // Caught per service, so one record that fails to restore does not stop the
                // others.
                try {
                    service->Restore(record);
                } catch (const std::exception& e) {
                    engine::log::Error("Error occurred when applying save data {0}", e.what());
                }
            }
        }
    });
    engine::log::Info("Game state applied in {0}ms", applyMs);
}

// Builds a fresh header and saves it together with the services' present state. If the existing
// file could not be read or moved aside, the snapshot is still taken but WriteState leaves the
// disk alone.
void GameStateManager::InitializeState() {
    engine::log::Info("Initializing new game state");
    GameStateInfo info;
    info.InstallationDate = UtcNow();
    info.PlayThroughId = Guid::NewGuid();
    info.Timestamp = UtcNow();
    info.Version = _environment.applicationVersion;
    info.CurrentGameVersion = _migrationManager.CurrentGameVersion();
    info.LastCloudSyncDate = UtcNow();
    info.LastCloudSyncState = false;
    // Must be set before the save, because SnapshotState does nothing without a header.
    _gameStateInfo = info;
    // The services still hold what they had before loading, and that is what the file gets.
    SaveState(true);
}

// With false only the copy in memory is refreshed, and it is lost if the process ends before a
// save with true.
void GameStateManager::SaveState(bool persistToDiskImmediately) {
    SnapshotState();
    if (persistToDiskImmediately)
        WriteState();
}

void GameStateManager::SnapshotState() {
    if (!_gameStateInfo) {
        engine::log::Info("Game state does not exists, cannot save");
        return;
    }
    engine::log::Info("Saving game state");
    double saveMs = MeasureMilliseconds([&] {
        // The header is updated before it is turned into a record below, so the file carries the
        // time and versions of this save.
        _gameStateInfo->Timestamp = UtcNow();
        _gameStateInfo->Version = _environment.applicationVersion;
        _gameStateInfo->CurrentGameVersion = _migrationManager.CurrentGameVersion();
        // Built apart and moved in last: if a service throws while persisting, the previous
        // snapshot stays whole. Starting empty also means that loaded entries belonging to no
        // service are not carried over.
        GameStateData data;
        for (auto& [key, service] : _persistentServices) data.Set(key, service->Persist());
        // Added after the services, which places the header at the end of the insertion order.
        data.Set(GameStateInfoKey, SaveRecord::Of(*_gameStateInfo));
        _gameStateData = std::move(data);
    });
    engine::log::Info("Game state saved in {0}ms", saveMs);
}

// Moves the file out of the way instead of copying it, so the new save starts with a free name. A
// file kept earlier under the same name is replaced.
void GameStateManager::KeepUnusableFile() {
    const std::filesystem::path kept = KeptPathOf(_saveFilePath);
    std::error_code error;
    std::filesystem::rename(_saveFilePath, kept, error);
    if (error) {
        // Without a copy kept, the file stays the only one and is not written over.
        _saveFile = SaveFile::Unreadable;
        engine::log::Error("Could not keep the unusable game state file as {0}: {1}", kept.string(),
                           error.message());
        return;
    }
    engine::log::Warning("Unusable game state file kept as " + kept.string());
}

void GameStateManager::WriteState() {
    // Reached without a snapshot when SaveState runs before loading or after RemoveSaveState.
    if (!_gameStateInfo || !_gameStateData)
        return;
    if (_saveFile == SaveFile::Unreadable) {
        engine::log::Warning("Game state not saved, to keep the file that could not be read: " +
                             _saveFilePath.string());
        return;
    }
    engine::log::Info("Flushing game state to disk");
    try {
        std::string error;
        bool written = false;
        double flushMs = MeasureMilliseconds([&] {
            // Serialized completely before the file is touched, so an exception here leaves the
            // old file as it was.
            const std::string text = GameStateSerializer::Serialize(*_gameStateData);
            written = engine::platform::WriteFileAtomically(_saveFilePath, text, error);
            if (written)
                engine::log::Info("Game state data saved to file");
        });
        if (!written) {
            // The previous file is untouched, so the last good save survives a failed write.
            engine::log::Error(error);
            return;
        }
        engine::log::Info("Game state flushed to disk in {0}ms", flushMs);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}

// Returns what is on disk, not the snapshot in memory, so a save made without persisting is not
// included. An empty result can mean no file, an empty file or a failed read; only the last is
// logged.
std::vector<std::uint8_t> GameStateManager::GetSaveStateBytes() const {
    try {
        // This overload throws when the look fails, which the handler below turns into an empty
        // result.
        if (!std::filesystem::exists(_saveFilePath))
            return {};
        std::string bytes = ReadSaveBytes(_saveFilePath);
        return {bytes.begin(), bytes.end()};
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
    return {};
}

void GameStateManager::RemoveSaveState() {
    // With both gone, a later backgrounding save finds no header and cannot bring the deleted file
    // back.
    _gameStateData.reset();
    _gameStateInfo.reset();
    std::error_code error;
    std::filesystem::remove(_saveFilePath, error);
    // Removing a file that does not exist sets no error, so that case passes silently.
    if (error) {
        engine::log::Error("Could not delete {0}: {1}", _saveFilePath.string(), error.message());
    }
}

void GameStateManager::OnGameLoaded(const GameLoadedSignal&) {
    // The signal may arrive more than once. The two subscriptions are made and cleared together,
    // so testing one is enough to prevent double saves.
    if (_backgroundingSubscription != 0)
        return;
    // The callbacks capture this object, so Dispose must run before it is destroyed.
    _backgroundingSubscription = _onBackgrounding.Add([this] { OnBackgrounding(); });
    // Quitting without losing focus first (closing the window) must not lose the session.
    _quitSubscription = _onQuit.Add([this] { OnBackgrounding(); });
}

void GameStateManager::OnSaveGame(const SaveGameSignal& signal) {
    SaveState(signal.Persist());
}

void GameStateManager::OnBackgrounding() {
    engine::log::Info("Game is minimizing, saving data");
    SaveState(true);
    engine::log::Info("Game data saved");
}

// The local figure comes from the running tracker, not from the save file. With 100 s in the cloud
// and 160 s here, the cloud figures are stored and the callback gets false. With 160 s against 100
// s they are stored too, but no callback is made. Unusable data leaves the stored figures
// unchanged and reports false.
void GameStateManager::CompareCloudSaveWithLocal(
    std::span<const std::uint8_t> cloudDataBytes,
    const std::function<void(bool)>& finishedCallback) {
    const auto result = CloudSaveComparison::Compare(AsText(cloudDataBytes), _converter,
                                                     _playtimeManager.PlayTime());
    using Outcome = CloudSaveComparison::Outcome;
    if (result.outcome == Outcome::LocalAhead || result.outcome == Outcome::Conflict) {
        UpdateCloudSyncInfo(result.cloudPlayTime, result.cloudHeartbeat);
    }
    // In a conflict the window reports the player's choice; there is nothing to call back yet.
    if (result.outcome != Outcome::Conflict && finishedCallback)
        finishedCallback(false);
}

// Replaces both figures together and creates the holder on first use, so play time and date belong
// to the same copy.
void GameStateManager::UpdateCloudSyncInfo(TimeSpan playtime, DateTime syncDate) {
    if (!_cloudGameStateInfo)
        _cloudGameStateInfo.emplace();
    _cloudGameStateInfo->PlayTime = playtime;
    _cloudGameStateInfo->SyncDate = syncDate;
}

void GameStateManager::UpdateCloudSyncInfo(TimeSpan playtime) {
    // Takes the device clock as the sync date, for callers that have no heartbeat to give.
    UpdateCloudSyncInfo(playtime, UtcNow());
}

void GameStateManager::RemoveCloudSyncInfo() {
    // Afterwards the play time reads as zero and the sync date as kMinDateTime.
    _cloudGameStateInfo.reset();
}

void GameStateManager::UpdateCloudSyncState(bool status) {
    // Changes the header in memory only, so the status reaches the file with the next persisted
    // save. Without a header it is dropped.
    if (_gameStateInfo)
        _gameStateInfo->LastCloudSyncState = status;
}

TimeSpan GameStateManager::CloudSavePlayTime() const {
    // Zero stands for no cloud figures as well as for a cloud copy with no play time.
    return _cloudGameStateInfo ? _cloudGameStateInfo->PlayTime : TimeSpan::zero();
}

DateTime GameStateManager::CloudSaveSyncDate() const {
    return _cloudGameStateInfo ? _cloudGameStateInfo->SyncDate : kMinDateTime;
}

bool GameStateManager::CloudSaveSyncState() const {
    // False is also an ordinary answer, so the log entry is what marks a read that came too early.
    if (!_gameStateInfo) {
        engine::log::Error("The cloud sync state was read before a game state exists");
        return false;
    }
    return _gameStateInfo->LastCloudSyncState;
}

// Writes the given bytes as they are, without parsing them, and leaves the header and snapshot in
// memory unchanged. LoadState must run for the new content to take effect, and before the next
// persisted save, which would otherwise replace it with the current session.
void GameStateManager::OverrideLocalSaveState(std::span<const std::uint8_t> saveStateBytes) {
    try {
        std::string error;
        bool written = false;
        double overrideMs = MeasureMilliseconds([&] {
            written =
                engine::platform::WriteFileAtomically(_saveFilePath, AsText(saveStateBytes), error);
            if (written)
                engine::log::Info("Game state data saved to file");
        });
        if (!written) {
            engine::log::Error(error);
            return;
        }
        engine::log::Info("Game state overriden in {0}ms", overrideMs);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
}

}  // namespace Core::Managers::GameState
