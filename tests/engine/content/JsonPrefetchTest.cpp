#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonPrefetch.h"
#include "engine/core/JsonParse.h"
#include "support/TestFolder.h"

using engine::content::AssetDatabase;
using engine::content::ContentError;
using engine::content::JsonPrefetch;
using engine::content::ReadAheadProduct;
using nlohmann::json;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// An assets folder inside a scratch folder, with a file beside the assets folder that a
// string in the content points at.
struct Content {
    std::filesystem::path top = test::FolderForThisTest("prefetch");
    std::filesystem::path root = top / "assets";

    Content() {
        Write(root / "Scenes/Level.json",
              R"({"objects": [{"template": "Templates/Crate"}, {"name": "Art/Missing"}],
                  "data": ["Data/Gun", "../Outside", "/tmp/Abs", "Templates/Broken"]})");
        Write(root / "Templates/Crate.json",
              R"({"name": "Crate", "gun": "Data/Gun", "spawns": "Templates/Later"})");
        // Named by a field that makes copies later: checked when the crate loads, with the
        // template a copy of it is built from; what its own fields name waits for its copies.
        Write(root / "Templates/Later.json",
              R"({"name": "Later", "shot": "Data/Shot",
                  "children": [{"template": "Templates/Deep"}]})");
        Write(root / "Templates/Deep.json", R"({"name": "Deep", "ammo": "Data/Spare"})");
        Write(root / "Data/Shot.json", R"({"type": "Ammo"})");
        Write(root / "Data/Spare.json", R"({"type": "Ammo"})");
        Write(root / "Data/Gun.json", R"({"type": "Gun", "ammo": "Data/Ammo"})");
        Write(root / "Data/Ammo.json", R"({"type": "Ammo", "speed": 3})");
        Write(root / "Templates/Broken.json", R"({"name": )");
        Write(root / "Data/Unnamed.json", R"({"type": "Ammo"})");
        Write(top / "Outside.json", R"({"secret": 1})");
    }
    json Parsed(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    std::filesystem::path File(const std::string& assetPath) const {
        return AssetDatabase::FileUnder(root, assetPath);
    }
};

}  // namespace

TEST(JsonPrefetch, ReadsTheNamedFilesUnderTheAssetsFolderOnceEach) {
    Content c;
    JsonPrefetch prefetch(c.root, {"Scenes/Level"});
    prefetch.WaitUntilDone();
    // The scene, the template it copies, the data asset the template and the scene name, the
    // one that data asset names in turn, the template named by a field of the copy, and the
    // template that one copies, with what it names.
    for (const char* asset : {"Scenes/Level", "Templates/Crate", "Data/Gun", "Data/Ammo",
                              "Templates/Later", "Templates/Deep", "Data/Spare"}) {
        SCOPED_TRACE(asset);
        std::optional<json> tree = prefetch.Take(c.File(asset));
        ASSERT_TRUE(tree.has_value());
        EXPECT_EQ(*tree, c.Parsed(c.File(asset)));
        EXPECT_FALSE(prefetch.Take(c.File(asset)).has_value()) << "handed over twice";
    }
    // Malformed, named by nobody, named only by a field of a template named by a field,
    // missing, or outside the assets folder: nothing read ahead.
    EXPECT_FALSE(prefetch.Take(c.File("Templates/Broken")).has_value());
    EXPECT_FALSE(prefetch.Take(c.File("Data/Shot")).has_value());
    EXPECT_FALSE(prefetch.Take(c.File("Data/Unnamed")).has_value());
    EXPECT_FALSE(prefetch.Take(c.File("Art/Missing")).has_value());
    EXPECT_FALSE(prefetch.Take(c.top / "Outside.json").has_value());
    EXPECT_FALSE(prefetch.Take(c.root / "../Outside.json").has_value());

    // Released, it hands over nothing more, whatever it read.
    JsonPrefetch released(c.root, {"Scenes/Level"});
    released.WaitUntilDone();
    released.Release();
    EXPECT_FALSE(released.Take(c.File("Scenes/Level")).has_value());
}

TEST(JsonPrefetch, TheAssetDatabaseTakesTreesReadAheadAndReadsEverythingElseItself) {
    Content c;
    JsonPrefetch prefetch(c.root, {"Scenes/Level"});
    AssetDatabase assets(c.root);
    assets.UsePrefetch(&prefetch);
    // Once reading has ended, a change on disk shows only in a second read: the first took
    // the tree read ahead.
    prefetch.WaitUntilDone();
    Write(c.root / "Data/Ammo.json", R"({"type": "Ammo", "speed": 4})");
    EXPECT_EQ(assets.ReadJson("Data/Ammo")["speed"], 3);
    EXPECT_EQ(assets.ReadJson("Data/Ammo")["speed"], 4);
    ASSERT_TRUE(assets.ReadJsonIfPresent("Scenes/Level").has_value());
    EXPECT_FALSE(assets.ReadJsonIfPresent("Scenes/Nothing").has_value());

    // A file that could not be read ahead fails as it does without any reading ahead.
    AssetDatabase plain(c.root);
    std::string expected, got;
    try {
        plain.ReadJson("Templates/Broken");
    } catch (const ContentError& e) {
        expected = e.what();
    }
    try {
        assets.ReadJson("Templates/Broken");
    } catch (const ContentError& e) {
        got = e.what();
    }
    EXPECT_NE(expected, "");
    EXPECT_EQ(got, expected);
}

TEST(JsonPrefetch, HandsOverWhatABuilderMadeOfATreeInsteadOfTheTree) {
    Content c;
    Write(c.root / "Translations/Texts.json", R"({"b": 1, "a": 2})");
    std::atomic<int> builds = 0;
    auto typeOf = [&](const json& tree, const std::filesystem::path& file) {
        ++builds;
        EXPECT_EQ(file, AssetDatabase::FileUnder(c.root, "Data/Gun"));
        return ReadAheadProduct::Of(tree["type"].get<std::string>());
    };
    auto fails = [&](const json&, const std::filesystem::path&) -> ReadAheadProduct {
        ++builds;
        throw std::runtime_error("no");
    };
    JsonPrefetch::Builders builders;
    builders.trees = {{"Data/Gun", typeOf}, {"Data/Ammo", fails}, {"Templates/Broken", fails}};
    builders.inOrder = {{"Translations/Texts", [](const nlohmann::ordered_json& tree, auto&) {
                             return ReadAheadProduct::Of(tree.begin().key());
                         }}};
    JsonPrefetch prefetch(c.root, {"Scenes/Level", "Translations/Texts"}, {"Translations/Texts"},
                          builders);
    AssetDatabase assets(c.root);
    assets.UsePrefetch(&prefetch);
    prefetch.WaitUntilDone();

    // Built: the product once, and no tree besides.
    ReadAheadProduct gun = assets.TakeBuiltAhead(c.File("Data/Gun"));
    ASSERT_NE(gun.As<std::string>(), nullptr);
    EXPECT_EQ(*gun.As<std::string>(), "Gun");
    EXPECT_EQ(gun.As<int>(), nullptr) << "taken as another type";
    EXPECT_FALSE(assets.TakeBuiltAhead(c.File("Data/Gun"))) << "handed over twice";
    EXPECT_FALSE(prefetch.Take(c.File("Data/Gun")).has_value());
    ReadAheadProduct texts = prefetch.TakeBuilt(c.File("Translations/Texts"));
    ASSERT_NE(texts.As<std::string>(), nullptr);
    EXPECT_EQ(*texts.As<std::string>(), "b") << "built from the tree in file order";
    // A builder that throws leaves the tree to its asker; a malformed file is not built.
    EXPECT_FALSE(prefetch.TakeBuilt(c.File("Data/Ammo")));
    EXPECT_EQ(prefetch.Take(c.File("Data/Ammo")), c.Parsed(c.File("Data/Ammo")));
    EXPECT_FALSE(prefetch.TakeBuilt(c.File("Templates/Broken")));
    EXPECT_EQ(builds, 2);
    // Nothing built for a file without a builder, whose tree is still there.
    EXPECT_FALSE(prefetch.TakeBuilt(c.File("Scenes/Level")));
    EXPECT_TRUE(prefetch.Take(c.File("Scenes/Level")).has_value());
}

TEST(JsonPrefetch, AFileAskedForBeforeItsTurnIsLeftToItsAskerAndOneBeingBuiltIsWaitedFor) {
    Content c;
    Write(c.root / "Translations/Texts.json", R"({"b": 1})");
    std::promise<void> started, go;
    std::shared_future<void> goSignal = go.get_future().share();
    std::atomic<int> gunBuilds = 0;
    JsonPrefetch::Builders builders;
    builders.trees = {{"Scenes/Level",
                       [&](const json&, const std::filesystem::path&) {
                           started.set_value();
                           goSignal.wait();
                           return ReadAheadProduct::Of(7);
                       }},
                      {"Data/Gun", [&](const json&, const std::filesystem::path&) {
                           ++gunBuilds;
                           return ReadAheadProduct::Of(1);
                       }}};
    JsonPrefetch prefetch(c.root, {"Translations/Texts", "Scenes/Level"}, {"Translations/Texts"},
                          builders);
    started.get_future().wait();
    // An order-keeping file among the first paths is read in its place: before the scene.
    EXPECT_TRUE(prefetch.TakeInOrder(c.File("Translations/Texts")).has_value());
    // Still building the scene: the gun, not read yet, is its asker's to read and build.
    EXPECT_FALSE(prefetch.TakeBuilt(c.File("Data/Gun")));
    // The scene is waited for, whether asked for before or after its build ends.
    std::optional<int> level;
    std::thread asker([&] {
        ReadAheadProduct product = prefetch.TakeBuilt(c.File("Scenes/Level"));
        if (int* value = product.As<int>())
            level = *value;
    });
    go.set_value();
    asker.join();
    EXPECT_EQ(level, 7);
    prefetch.WaitUntilDone();
    EXPECT_EQ(gunBuilds, 0);
    EXPECT_FALSE(prefetch.Take(c.File("Data/Gun")).has_value());
}

TEST(JsonPrefetch, StopsWhenItGoesBeforeReadingHasEnded) {
    // Gone at once, the reading thread must end with it (a hang or a read of freed memory
    // otherwise, which the sanitizer build reports).
    // Trees handed back to be freed go with it too, freed or not (a leak otherwise).
    Content c;
    for (int i = 0; i < 20; ++i) {
        JsonPrefetch prefetch(c.root, {"Scenes/Level", "Data/Unnamed"});
        if (i % 2)
            prefetch.WaitUntilDone();
        for (int k = 0; k < 3; ++k) prefetch.Dispose(json::parse(R"({"a": [1, 2, {"b": "c"}]})"));
        if (i % 4 < 2)
            prefetch.Release();
        prefetch.Dispose(json::parse(R"([{"after": "release"}])"));
    }
}

TEST(JsonPrefetch, FollowsOnlyRelativePathsOfPlainSteps) {
    const std::pair<std::string, bool> cases[] = {
        {"Templates/Actors/Zombie", true},
        {"Scenes/Start.json", true},
        {"Coin", true},
        {"", false},
        {"/etc/passwd", false},
        {"a/../b", false},
        {"../a", false},
        {"./a", false},
        {"a/.", false},
        {"a//b", false},
        {"a/b/", false},
        {"a\\b", false},
        {"a\nb", false},
        {std::string(300, 'a'), false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(JsonPrefetch::LooksLikeAssetPath(text), expected) << '"' << text << '"';
}
