#pragma once
// The save reader as the game state store sets it up, for the fuzz targets.
#include <memory>
#include <vector>

#include "Core/Managers/GameState/GameStateInfo.h"
#include "Core/Managers/GameState/IPersistentService.h"
#include "Core/Managers/GameState/JsonConverters/GameStateDataConverter.h"
#include "Core/Managers/GameState/PlaytimeSaveState.h"
#include "engine/core/Log.h"

namespace fuzz {

using namespace Core::Managers::GameState;

// Claims the playtime tracker's entry the way the tracker does.
class PlaytimeEntry : public IPersistentService {
public:
    std::string_view EntryKey() const override { return PlaytimeSaveState::EntryKey; }
    SaveRecord Persist() override { return SaveRecord::Of(PlaytimeSaveState{}); }
    void Restore(const SaveRecord&) override {}
    const RecordType& StateType() const override { return RecordType::Of<PlaytimeSaveState>(); }
};

inline const JsonConverters::GameStateDataConverter& Converter() {
    static PlaytimeEntry entry;
    static const JsonConverters::GameStateDataConverter converter(
        {&entry}, {{"GameStateInfo", &RecordType::Of<GameStateInfo>()}});
    return converter;
}

// The log is the reader's only output besides its result; it stays quiet while fuzzing.
inline void QuietLog() {
    engine::log::SetEnabled(false);
}

}  // namespace fuzz
