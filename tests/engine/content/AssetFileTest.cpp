// Where an asset path's file is: the folder joined to the path, and the extension added unless
// the last name already has it, as a path would read that name's extension.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/AssetDatabase.h"
#include "support/RowName.h"

using engine::content::AssetDatabase;

namespace {

// The root, asset path and extension are the inputs, and file is the exact text expected from
// them.
struct FileRow {
    const char* name;
    const char* root;
    const char* assetPath;
    const char* extension;
    const char* file;
};

class AssetFile : public ::testing::TestWithParam<FileRow> {};

// The dotted rows follow the rules of std::filesystem::path: a leading dot starts no extension, so
// "Data/.json" gains a second ".json", while "x..json" already has one. The name "..." has the
// extension "." and stays as it is, but ".." has none and gets the dot added. An absolute asset
// path replaces the root.
TEST_P(AssetFile, IsTheFolderJoinedToThePathWithTheExtensionAddedUnlessItsLastNameHasIt) {
    const FileRow& row = GetParam();
    EXPECT_EQ(AssetDatabase::FileNameUnder(row.root, row.assetPath, row.extension), row.file);
    // Compares the raw text, because comparing paths would treat "assets//Scenes" and
    // "assets/Scenes" as equal and hide a doubled slash.
    EXPECT_EQ(AssetDatabase::FileUnder(row.root, row.assetPath, row.extension).native(), row.file);
    // A database opened on the same root must give the same name as the static functions, which
    // are handed the root on each call.
    AssetDatabase assets(row.root);
    EXPECT_EQ(assets.FileNameOf(row.assetPath, row.extension), row.file);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, AssetFile, ::testing::Values(
    FileRow{"Plain",               "assets",  "Scenes/Start",       ".json", "assets/Scenes/Start.json"},
    FileRow{"RootEndsInSlash",     "assets/", "Scenes/Start",       ".json", "assets/Scenes/Start.json"},
    FileRow{"NoRoot",              "",        "Scenes/Start",       ".json", "Scenes/Start.json"},
    FileRow{"HasTheExtension",     "assets",  "Scenes/Start.json",  ".json", "assets/Scenes/Start.json"},
    FileRow{"HasAnotherExtension", "assets",  "Audio/Hit.ogg",      ".wav",  "assets/Audio/Hit.ogg.wav"},
    FileRow{"NoExtensionAsked",    "assets",  "Fonts/Main.ttf",     "",      "assets/Fonts/Main.ttf"},
    FileRow{"DotInAFolderOnly",    "assets",  "v1.2/Start",         ".json", "assets/v1.2/Start.json"},
    FileRow{"DotInTheRootOnly",    "a.json",  "Start",              ".json", "a.json/Start.json"},
    FileRow{"NameStartsWithADot",  "assets",  "Data/.json",         ".json", "assets/Data/.json.json"},
    FileRow{"DottedNameEnding",    "assets",  "Data/x..json",       ".json", "assets/Data/x..json"},
    FileRow{"NameOfDotsOnly",      "assets",  "Data/...",           ".",     "assets/Data/..."},
    FileRow{"DotDot",              "assets",  "Data/..",            ".",     "assets/Data/..."},
    FileRow{"Dot",                 "assets",  "Data/.",             ".json", "assets/Data/..json"},
    FileRow{"EndsInASlash",        "assets",  "Data/Start.json/",   ".json", "assets/Data/Start.json/.json"},
    FileRow{"Empty",               "assets",  "",                   ".json", "assets/.json"},
    FileRow{"AbsoluteStandsAlone", "assets",  "/tmp/Start",         ".json", "/tmp/Start.json"}),
    test::RowName());
// clang-format on

}  // namespace
