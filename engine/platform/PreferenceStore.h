#pragma once
// The preference store: typed values by key in one JSON file in the data folder. Changes are
// kept in memory and written whole (to a new file renamed over the old one) by `Save`, which
// runs at most once a second from the frame loop while there are changes, at once when the
// application goes to the background or loses focus, and when it quits.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine::platform {

class PreferenceStore : public FrameSystem {
public:
    /// An empty store that is never written (tests, or no data folder).
    PreferenceStore() = default;
    /// Reads `file` if it exists. A file that is empty or not a JSON object is logged and
    /// treated as absent; it is replaced at the next save.
    explicit PreferenceStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// The value under `key`, or `defaultValue` when there is none, it is of another kind, or
    /// it is a number out of the type's range (a warning, once for each such value).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    /// Writes the store if it changed; logs and keeps the changes in memory on failure.
    bool Save();
    bool dirty() const { return _dirty; }
    const std::filesystem::path& file() const { return _file; }

    void OnFrameEnd(Runtime& runtime) override;
    /// Going to the background or losing focus saves at once: the game may be killed next.
    void OnAppPause(Runtime& runtime, bool paused) override;
    void OnAppFocus(Runtime& runtime, bool focused) override;

private:
    void Set(const std::string& key, nlohmann::json value);

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    bool _dirty = false;
    double _lastSave = -1e9;
};

}  // namespace engine::platform
