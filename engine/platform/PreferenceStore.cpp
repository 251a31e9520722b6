#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/ReadWholeFile.h"
#include "engine/platform/AtomicFile.h"

namespace engine::platform {

using nlohmann::json;

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    FileReadError error;
    std::optional<std::string> text = ReadWholeFile(_file, error);
    if (!text) {
        if (error.failure != FileReadFailure::Missing)
            log::Warning("Preferences {0} could not be read ({1}); starting from defaults",
                         _file.string(), error.reason);
        return;
    }
    json parsed = ParseJsonOrDiscarded(*text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log::Warning("Preferences {0} are not valid; starting from defaults", _file.string());
        return;
    }
    _values = std::move(parsed);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key))
        _dirty = true;
}

void PreferenceStore::DeleteAll() {
    _values = json::object();
    _dirty = true;
}

namespace {

template <class T>
T OutOfRange(const std::string& key, const json& value, T defaultValue, const char* type) {
    log::WarningOnce("Preference {0} holds {1}, out of range for {2}; using the default {3}", key,
                     value.dump(), type, defaultValue);
    return defaultValue;
}

}  // namespace

// A value of another kind reads as the default, as if absent.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer())
        return defaultValue;
    constexpr auto kLeast = std::numeric_limits<int>::min();
    constexpr auto kMost = std::numeric_limits<int>::max();
    bool fits = it->is_number_unsigned()
                    ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                    : it->get<std::int64_t>() >= kLeast && it->get<std::int64_t>() <= kMost;
    return fits ? it->get<int>() : OutOfRange(key, *it, defaultValue, "an int");
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end() || !it->is_number())
        return defaultValue;
    // Every integer fits a float's range; a decimal beyond it has no float to become.
    if (it->is_number_float() && std::fabs(it->get<double>()) > std::numeric_limits<float>::max())
        return OutOfRange(key, *it, defaultValue, "a float");
    return it->get<float>();
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PreferenceStore::Set(const std::string& key, json value) {
    auto it = _values.find(key);
    if (it != _values.end() && *it == value)
        return;
    _values[key] = std::move(value);
    _dirty = true;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool PreferenceStore::Save() {
    if (!_dirty || _file.empty())
        return true;
    std::string error;
    if (!WriteFileAtomically(_file, _values.dump(2) + "\n", error)) {
        log::Error("Preferences could not be saved: {0}", error);
        return false;
    }
    _dirty = false;
    return true;
}

void PreferenceStore::OnAppPause(Runtime&, bool paused) {
    if (paused)
        Save();
}

void PreferenceStore::OnAppFocus(Runtime&, bool focused) {
    if (!focused)
        Save();
}

void PreferenceStore::OnFrameEnd(Runtime& runtime) {
    double now = runtime.time().unscaledTime;
    if (!_dirty || now - _lastSave < 1.0)
        return;
    _lastSave = now;
    Save();
}

}  // namespace engine::platform
