#pragma once
// Helpers shared by the saved-game tests: a stand-in persistent service, the store's converter
// and a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Core/Managers/GameState/GameStateData.h"
#include "Core/Managers/GameState/GameStateInfo.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"
#include "Core/Managers/GameState/PlaytimeSaveState.h"
#include "support/TestFiles.h"
#include "support/TestFolder.h"

namespace Core::Managers::GameState::test {

/// Saves a playtime record under the playtime tracker's key, as the tracker does.
class FakePlaytimeService : public IPersistentService {
public:
    std::string_view EntryKey() const override { return PlaytimeSaveState::EntryKey; }
    SaveRecord Persist() override { return SaveRecord::Of(state); }
    void Restore(const SaveRecord& record) override {
        ++restoreCalls;
        if (const auto* s = record.As<PlaytimeSaveState>())
            state = *s;
    }
    const RecordType& StateType() const override { return RecordType::Of<PlaytimeSaveState>(); }

    PlaytimeSaveState state;
    int restoreCalls = 0;
};

/// The converter the store builds: the playtime entry and the header.
inline std::unique_ptr<JsonConverters::GameStateDataConverter> MakeConverter() {
    static FakePlaytimeService service;
    return std::make_unique<JsonConverters::GameStateDataConverter>(
        std::vector<IPersistentService*>{&service},
        std::vector<JsonConverters::GameStateDataConverter::TypeMapping>{
            {"GameStateInfo", &RecordType::Of<GameStateInfo>()}});
}

inline std::vector<std::string> Keys(const GameStateData& data) {
    std::vector<std::string> keys;
    for (const auto& entry : data) keys.push_back(entry.first);
    return keys;
}

using ::test::ReadFile;

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// A fresh empty folder per test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() { _path = ::test::FolderForThisTest("save"); }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Names in the folder other than `except`.
    std::vector<std::string> OtherNames(const std::string& except) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            std::string name = entry.path().filename().string();
            if (name != except)
                names.push_back(name);
        }
        return names;
    }

private:
    std::filesystem::path _path;
};

/// Names in the folder besides the save file.
inline std::vector<std::string> OtherNames(const ScratchFolder& folder) {
    return folder.OtherNames("state.bin");
}

}  // namespace Core::Managers::GameState::test
