#include "Core/Managers/GameState/PlaytimeSaveState.h"

#include "Core/Managers/GameState/JsonConverters/RecordReader.h"

namespace Core::Managers::GameState {

using JsonConverters::RecordReader;
using JsonConverters::SaveJson;

PlaytimeSaveState PlaytimeSaveState::FromJson(const SaveJson& value) {
    RecordReader reader(value, TypeName);
    PlaytimeSaveState state;
    reader.Read("LastHeartbeat", state.LastHeartbeat);
    reader.Read("PlayTime", state.PlayTime);
    return state;
}

SaveJson PlaytimeSaveState::ToJson() const {
    SaveJson json = SaveJson::object();
    json["LastHeartbeat"] = LastHeartbeat;
    json["PlayTime"] = PlayTime;
    return json;
}

}  // namespace Core::Managers::GameState
