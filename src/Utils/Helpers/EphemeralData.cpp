/*
 * Forwards typed reads and writes to a preference store supplied by the caller, keeping no state
 * of its own. Booleans go through the store's int calls, so GetBool can also read a key written by
 * SetInt. The numeric and boolean reads that take no default fall back to 0 or false.
 */
#include "Utils/Helpers/EphemeralData.h"

#include "engine/platform/PreferenceStore.h"

namespace Utils::Helpers {

void EphemeralData::SetBool(Store& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

bool EphemeralData::GetBool(const Store& store, const std::string& key) {
    return store.GetInt(key, 0) != 0;
}

bool EphemeralData::GetBool(const Store& store, const std::string& key, bool defaultValue) {
    // -1 stands for "nothing stored"; a stored -1 therefore also reads as the default.
    int stored = store.GetInt(key, -1);
    // A stored 0 gives false even when defaultValue is true, and a stored 5 gives true. Only the
    // marker value hands the decision to defaultValue.
    return stored == -1 ? defaultValue : stored != 0;
}

void EphemeralData::SetInt(Store& store, const std::string& key, int value) {
    store.SetInt(key, value);
}

int EphemeralData::GetInt(const Store& store, const std::string& key) {
    return store.GetInt(key, 0);
}

int EphemeralData::GetInt(const Store& store, const std::string& key, int defaultValue) {
    return store.GetInt(key, defaultValue);
}

void EphemeralData::SetString(Store& store, const std::string& key, const std::string& value) {
    store.SetString(key, value);
}

std::string EphemeralData::GetString(const Store& store, const std::string& key) {
    return store.GetString(key, "");
}

void EphemeralData::SetFloat(Store& store, const std::string& key, float value) {
    store.SetFloat(key, value);
}

float EphemeralData::GetFloat(const Store& store, const std::string& key) {
    return store.GetFloat(key, 0.0f);
}

float EphemeralData::GetFloat(const Store& store, const std::string& key, float defaultValue) {
    return store.GetFloat(key, defaultValue);
}

}  // namespace Utils::Helpers
