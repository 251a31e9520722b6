#pragma once
// Typed reads and writes of the preference store.
#include <string>

namespace engine::platform {
class PreferenceStore;
}

namespace Utils::Helpers {

/// Typed operations over a preference store. Booleans are kept as the ints 1 and 0.
class EphemeralData {
public:
    using Store = engine::platform::PreferenceStore;

    /// Stores 1 for true, 0 for false.
    static void SetBool(Store& store, const std::string& key, bool value);
    /// True exactly when the stored int (0 when absent) is not 0.
    static bool GetBool(const Store& store, const std::string& key);
    /// `defaultValue` when nothing is stored, else true exactly when the stored int is not 0.
    static bool GetBool(const Store& store, const std::string& key, bool defaultValue);

    static void SetInt(Store& store, const std::string& key, int value);
    /// The stored int; 0 when absent.
    static int GetInt(const Store& store, const std::string& key);
    static int GetInt(const Store& store, const std::string& key, int defaultValue);

    static void SetString(Store& store, const std::string& key, const std::string& value);
    /// The stored string; empty when absent.
    static std::string GetString(const Store& store, const std::string& key);

    static void SetFloat(Store& store, const std::string& key, float value);
    /// The stored float; 0 when absent.
    static float GetFloat(const Store& store, const std::string& key);
    static float GetFloat(const Store& store, const std::string& key, float defaultValue);
};

}  // namespace Utils::Helpers
