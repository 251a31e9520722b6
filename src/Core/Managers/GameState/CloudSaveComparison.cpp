/*
 * Turns a downloaded save and the local play time into one outcome. The bytes are deserialized,
 * the playtime record is looked up, and both times are brought to TimeSpan before they are
 * compared. Each step that finds nothing usable returns early with its own outcome.
 */
#include "Core/Managers/GameState/CloudSaveComparison.h"

#include <exception>

#include "Core/Managers/GameState/JsonConverters/GameStateSerializer.h"
#include "engine/core/Log.h"

namespace Core::Managers::GameState {

CloudSaveComparison::Result CloudSaveComparison::Compare(
    std::string_view cloudBytes, const JsonConverters::GameStateDataConverter& converter,
    float localPlayTime) {
    Result result;
    try {
        auto data = JsonConverters::GameStateSerializer::Deserialize(cloudBytes, converter);
        if (!data) {
            engine::log::Warning("Cloud data was not deserialized correctly");
            result.outcome = Outcome::Unreadable;
            return result;
        }
        if (!data->TryFindPlaytimeAndHeartbeat(result.cloudPlayTime, result.cloudHeartbeat)) {
            engine::log::Warning("Cloud data does not contain playtime data, probably malformed");
            result.outcome = Outcome::NoPlaytime;
            return result;
        }
        const TimeSpan local = TimeSpanFromSeconds(localPlayTime);
        engine::log::Info("Cloud save age: {0}", FormatTimeSpan(result.cloudPlayTime));
        engine::log::Info("Local save age: {0}", FormatTimeSpan(local));
        // Equal times count as a conflict: 100 s in the cloud against 100 s here is not less,
        // while 99.999 s is.
        if (result.cloudPlayTime < local) {
            result.outcome = Outcome::LocalAhead;
        } else {
            engine::log::Info("Showing cloud save conflict window");
            result.outcome = Outcome::Conflict;
        }
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
        // The lookup may have filled the play time before the heartbeat threw, so the whole result
        // goes back to its defaults, whose outcome is Failed.
        result = Result{};
    }
    return result;
}

}  // namespace Core::Managers::GameState
