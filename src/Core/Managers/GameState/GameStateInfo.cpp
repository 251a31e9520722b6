/*
 * Maps the header record to and from JSON under the same member names on both sides, with dates
 * and the identifier written as text.
 */
#include "Core/Managers/GameState/GameStateInfo.h"

#include "Core/Managers/GameState/JsonConverters/RecordReader.h"

namespace Core::Managers::GameState {

using JsonConverters::RecordReader;
using JsonConverters::SaveJson;

GameStateInfo GameStateInfo::FromJson(const SaveJson& value) {
    // The reader is given the type's name along with the value, and each Read fills one field in
    // place.
    RecordReader reader(value, TypeName);
    GameStateInfo info;
    reader.Read("Version", info.Version);
    reader.Read("CurrentGameVersion", info.CurrentGameVersion);
    reader.Read("InstallationDate", info.InstallationDate);
    reader.Read("Timestamp", info.Timestamp);
    reader.Read("PlayThroughId", info.PlayThroughId);
    reader.Read("LastCloudSyncState", info.LastCloudSyncState);
    reader.Read("LastCloudSyncDate", info.LastCloudSyncDate);
    return info;
}

SaveJson GameStateInfo::ToJson() const {
    SaveJson json = SaveJson::object();
    if (Version)
        json["Version"] = *Version;
    json["CurrentGameVersion"] = CurrentGameVersion;
    // A date that was never set is still written, as "0001-01-01T00:00:00Z", and reads back as
    // kMinDateTime.
    json["InstallationDate"] = FormatDateTime(InstallationDate);
    json["Timestamp"] = FormatDateTime(Timestamp);
    json["PlayThroughId"] = PlayThroughId.ToString();
    json["LastCloudSyncState"] = LastCloudSyncState;
    json["LastCloudSyncDate"] = FormatDateTime(LastCloudSyncDate);
    return json;
}

}  // namespace Core::Managers::GameState
