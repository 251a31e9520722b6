// Typed reads and writes of the preference store.
#include <gtest/gtest.h>

#include <string>

#include "Utils/Helpers/EphemeralData.h"
#include "engine/platform/PreferenceStore.h"

namespace {

using Utils::Helpers::EphemeralData;

// Checks how the typed helpers convert values and when they fall back to a default. Each table
// row, and each block after it, works on a new store built without a file, so no value leaks from
// one to the next. Flags share their entries with integers, which lets the table write a raw
// number with SetInt and read it with GetBool.
TEST(EphemeralData, BoolsAreStoredAsIntsAndAbsenceHasItsOwnDefault) {
    struct Row {
        const char* name;
        bool store;
        int stored;
        bool plain;        // GetBool(key)
        bool withDefault;  // GetBool(key, true)
    };
    const Row rows[] = {
        {"absent", false, 0, false, true},
        {"zero", true, 0, false, false},
        {"one", true, 1, true, true},
        {"other number", true, 5, true, true},
        {"minus one reads as absent", true, -1, true, true},
    };
    for (const Row& row : rows) {
        engine::platform::PreferenceStore store;
        // The absent row skips the write, so its stored number plays no part.
        if (row.store)
            EphemeralData::SetInt(store, "Flag", row.stored);
        EXPECT_EQ(EphemeralData::GetBool(store, "Flag"), row.plain) << row.name;
        // A stored 0 stays false even with a true default, which sets it apart from a missing key.
        EXPECT_EQ(EphemeralData::GetBool(store, "Flag", true), row.withDefault) << row.name;
    }
    engine::platform::PreferenceStore store;
    EphemeralData::SetBool(store, "Flag", true);
    EXPECT_EQ(EphemeralData::GetInt(store, "Flag"), 1);
    EphemeralData::SetBool(store, "Flag", false);
    EXPECT_EQ(EphemeralData::GetInt(store, "Flag"), 0);
}

TEST(EphemeralData, AbsentValuesReadAsZeroOrTheDefault) {
    engine::platform::PreferenceStore store;
    EXPECT_EQ(EphemeralData::GetInt(store, "n"), 0);
    EXPECT_EQ(EphemeralData::GetInt(store, "n", 4), 4);
    EXPECT_EQ(EphemeralData::GetFloat(store, "f"), 0.0f);
    EXPECT_EQ(EphemeralData::GetFloat(store, "f", 0.5f), 0.5f);
    EXPECT_EQ(EphemeralData::GetString(store, "s"), "");
    EphemeralData::SetFloat(store, "f", 0.2f);
    EphemeralData::SetString(store, "s", "text");
    // Once 0.2 is stored, the default of 0.5 no longer counts.
    EXPECT_EQ(EphemeralData::GetFloat(store, "f", 0.5f), 0.2f);
    EXPECT_EQ(EphemeralData::GetString(store, "s"), "text");
}

}  // namespace
