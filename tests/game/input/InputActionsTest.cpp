// The game's action collection: building it from its definition, the scheme lookups by name
// and the map-wide callback receivers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Core/Input/IBaseInputActions.h"
#include "Core/Input/InputActions.h"
#include "InputGameFixture.h"
#include "engine/content/JsonPrefetch.h"
#include "engine/input/InputError.h"
#include "support/TestFolder.h"

namespace inputgame {
namespace {

using Core::Input::IBaseInputActions;
using Core::Input::InputActions;
using engine::input::CallbackContext;
using engine::input::InputControlScheme;
using engine::input::InputError;
using nlohmann::json;

// The game's definition with an edit applied.
std::string EditedDefinition(const std::function<void(json&)>& edit) {
    // The text is parsed afresh on each call, so one edit cannot leak into the next. Dumping keeps
    // the order of arrays, which the scheme tests rely on, but writes object keys in sorted order.
    json j = json::parse(GameDefinition());
    edit(j);
    return j.dump();
}

// Writes down every call as "Operation:Phase".
class RecordingReceiver : public IBaseInputActions {
public:
    // Calls in the order they arrived; tests clear it between steps to look at one step alone.
    std::vector<std::string> calls;

    // Each override passes its own name as a literal, so Note can compare it with the action that
    // really made the call.
    void OnNavigate(const CallbackContext& c) override { Note("Navigate", c); }
    void OnPrimaryPosition(const CallbackContext& c) override { Note("PrimaryPosition", c); }
    void OnSubmit(const CallbackContext& c) override { Note("Submit", c); }
    void OnCancel(const CallbackContext& c) override { Note("Cancel", c); }
    void OnPoint(const CallbackContext& c) override { Note("Point", c); }
    void OnClick(const CallbackContext& c) override { Note("Click", c); }
    void OnPrimaryContact(const CallbackContext& c) override { Note("PrimaryContact", c); }
    void OnScrollWheel(const CallbackContext& c) override { Note("ScrollWheel", c); }
    void OnMiddleClick(const CallbackContext& c) override { Note("MiddleClick", c); }
    void OnRightClick(const CallbackContext& c) override { Note("RightClick", c); }
    void OnTrackedDevicePosition(const CallbackContext& c) override {
        Note("TrackedDevicePosition", c);
    }
    void OnTrackedDeviceOrientation(const CallbackContext& c) override {
        Note("TrackedDeviceOrientation", c);
    }

private:
    // A context without an action is compared as an empty name, so it fails the expectation
    // instead of dereferencing null. The call is recorded either way: a right press in its
    // performed phase becomes "RightClick:Performed".
    void Note(const char* operation, const CallbackContext& c) {
        // The operation must belong to the action that called it.
        EXPECT_EQ(c.action ? c.action->Name() : std::string(), operation);
        calls.push_back(std::string(operation) + ":" + std::string(ToString(c.phase)));
    }
};

class InputActionsTest : public ::testing::Test {
protected:
    InputActionsTest() { system.SetScreenSize(540, kScreenHeight); }

    // Queues the events and then runs one update a quarter second later than the last, so the
    // first update is at 0.25 and the second at 0.5. Events passed together fall into the same
    // update; a press and a release that must be seen separately need two calls.
    void Update(std::initializer_list<SDL_Event> events = {}) {
        for (const SDL_Event& e : events) system.HandleEvent(e);
        system.Update(_time += 0.25);
    }

    // Declared first: the collections below leave it when they go.
    engine::input::InputSystem system;

private:
    // Time given to the last update; it only grows, so the input system sees time move forward.
    double _time = 0;
};

// Runs the five accessors over the definition as it stands and with its scheme array reversed. An
// accessor that relied on a fixed position would return the wrong scheme in at least one of the
// two orders.
TEST_F(InputActionsTest, SchemesAreFoundByNameWhereverTheDefinitionPutsThem) {
    using Accessor = const InputControlScheme& (InputActions::*)();
    // Pairs a pointer to an accessor with the name it must find, so one loop can check all five.
    struct Row {
        Accessor accessor;
        const char* name;
    };
    const Row rows[] = {
        {&InputActions::KeyboardMouseScheme, "Keyboard&Mouse"},
        {&InputActions::GamepadScheme, "Gamepad"},
        {&InputActions::TouchScheme, "Touch"},
        {&InputActions::JoystickScheme, "Joystick"},
        {&InputActions::XRScheme, "XR"},
    };
    const std::string reversed = EditedDefinition([](json& j) {
        auto& schemes = j["controlSchemes"];
        std::reverse(schemes.begin(), schemes.end());
    });
    for (const std::string& text : {GameDefinition(), reversed}) {
        // A new collection for each text, so an index cached for one order is not carried over to
        // the other.
        InputActions actions(system, text, "InputActions.json");
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            const InputControlScheme& scheme = (actions.*row.accessor)();
            // The binding group has to equal the scheme's name too.
            EXPECT_EQ(scheme.Name(), row.name);
            EXPECT_EQ(scheme.BindingGroup(), row.name);
            // Later uses come from the cached index and give the same scheme.
            EXPECT_EQ(&(actions.*row.accessor)(), &scheme);
        }
    }
}

TEST_F(InputActionsTest, AMissingSchemeIsAnErrorNotAStrayIndex) {
    InputActions actions(system, EditedDefinition([](json& j) {
                             auto& schemes = j["controlSchemes"];
                             // Later schemes move down one place, so a lookup by fixed index would
                             // now return a neighbour instead of failing.
                             schemes.erase(schemes.begin() + 1);  // "Gamepad"
                         }),
                         "NoGamepad.json");
    EXPECT_EQ(actions.KeyboardMouseScheme().Name(), "Keyboard&Mouse");
    // FAIL leaves the test if nothing is thrown, and an exception of another type is not caught
    // here, so it fails the test as well.
    try {
        actions.GamepadScheme();
        FAIL() << "no error for the missing scheme";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "no control scheme \"Gamepad\" in \"NoGamepad.json\"");
    }
    // A failed lookup must not spoil the collection: other schemes can still be found after the
    // error.
    EXPECT_EQ(actions.TouchScheme().Name(), "Touch");
}

// Each row breaks the definition in one way and names a piece of the message expected. The rows
// share one input system, so the good build at the end also shows that the failed ones did not
// block it.
TEST_F(InputActionsTest, BuildingFailsWithTheInputSystemsErrorWhenTheMapIsIncomplete) {
    struct Row {
        const char* name;
        std::string text;
        const char* message;
    };
    const Row rows[] = {
        {"NoBaseInputMap", EditedDefinition([](json& j) { j["maps"][0]["name"] = "Gameplay"; }),
         "no action map \"BaseInput\" in \"Bad.json\""},
        {"NoPrimaryContact", EditedDefinition([](json& j) {
             // The action and the bindings that refer to it are renamed together. Otherwise
             // bindings would point at an action that does not exist, and the build could fail for
             // that reason rather than for the missing action.
             for (auto& a : j["maps"][0]["actions"])
                 if (a["name"] == "PrimaryContact")
                     a["name"] = "Contact";
             for (auto& b : j["maps"][0]["bindings"])
                 if (b["action"] == "PrimaryContact")
                     b["action"] = "Contact";
         }),
         "no action \"PrimaryContact\" in action map \"BaseInput\""},
        {"Malformed", "{\"maps\": [", "Bad.json"},
    };
    // The message is searched for the fragment, not compared whole, because the malformed row only
    // fixes the file name. ADD_FAILURE lets the remaining rows run after one goes wrong.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            InputActions actions(system, row.text, "Bad.json");
            ADD_FAILURE() << "built from a bad definition";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
    // The game's own definition builds, from the assets folder.
    InputActions actions(system, engine::build::kAssetsDir);
    EXPECT_EQ(actions.asset().Name(), "InputActions");
    EXPECT_EQ(actions.Actions().size(), 12u);
}

TEST_F(InputActionsTest, ABuildTakesTheDefinitionReadAheadAndReadsTheSameAsFromText) {
    // From the tree the start-up read ahead, taken once: the same collection as from the file.
    engine::content::JsonPrefetch prefetch(engine::build::kAssetsDir,
                                           {std::string(InputActions::kDefinitionPath)});
    // Without the wait, the build below could run before the tree is ready and the test would
    // depend on thread timing.
    prefetch.WaitUntilDone();
    engine::content::AssetDatabase assets(engine::build::kAssetsDir);
    // The database gets a pointer to the prefetch, which is declared earlier and so outlives it.
    assets.UsePrefetch(&prefetch);
    InputActions ahead(system, assets);
    EXPECT_EQ(ahead.Actions().size(), 12u);
    // The build has already taken the tree, so asking for it again yields nothing. A tree still
    // there would mean the build had read the file instead.
    EXPECT_FALSE(assets.TakeReadAhead(assets.FileOf(InputActions::kDefinitionPath)).has_value());

    // A definition read as a tree fails as the same text does.
    const std::string bad = EditedDefinition([](json& j) { j["maps"][0]["colour"] = 1; });
    const auto fromText = engine::input::InputActionAsset::Parse(bad, "Bad.json");
    const auto fromTree = engine::input::InputActionAsset::FromTree(json::parse(bad), "Bad.json");
    // Requires a real failure first; otherwise two successful reads with equal empty errors would
    // pass the comparison below.
    ASSERT_FALSE(fromText);
    EXPECT_EQ(fromTree.error, fromText.error);
}

TEST_F(InputActionsTest, ABuildTakesTheDefinitionBuiltAheadAndFailsAsWithoutIt) {
    // Built on the reading thread: the same collection, and neither product nor tree left.
    engine::content::JsonPrefetch::Builders builders;
    // Registers the builder under the same path that the prefetch is asked to read, which is how
    // the tree and its builder are matched.
    builders.trees.emplace(InputActions::kDefinitionPath, &InputActions::BuildAhead);
    engine::content::JsonPrefetch prefetch(
        engine::build::kAssetsDir, {std::string(InputActions::kDefinitionPath)}, {}, builders);
    prefetch.WaitUntilDone();
    engine::content::AssetDatabase assets(engine::build::kAssetsDir);
    assets.UsePrefetch(&prefetch);
    InputActions ahead(system, assets);
    EXPECT_EQ(ahead.Actions().size(), 12u);
    const auto file = assets.FileOf(InputActions::kDefinitionPath);
    // Both stores are checked: the built product was used up by the collection above, and the tree
    // it was built from was not kept beside it.
    EXPECT_FALSE(assets.TakeBuiltAhead(file));
    EXPECT_FALSE(assets.TakeReadAhead(file).has_value());

    // A broken definition built ahead fails with the message the file gives without it.
    const auto root = ::test::FolderForThisTest("input-ahead");
    std::filesystem::create_directories((root / InputActions::kDefinitionPath).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before either reader opens it.
    std::ofstream(root / InputActions::kDefinitionPath)
        << EditedDefinition([](json& j) { j["maps"][0]["colour"] = 1; });
    // Returns the error text of a build from the given database, or an empty string if the build
    // succeeds. The empty result is what the check on the expected message rules out.
    auto messageOf = [&](const engine::content::AssetDatabase& from) {
        try {
            InputActions built(system, from);
        } catch (const InputError& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    engine::content::JsonPrefetch brokenAhead(root, {std::string(InputActions::kDefinitionPath)},
                                              {}, builders);
    brokenAhead.WaitUntilDone();
    engine::content::AssetDatabase brokenAssets(root);
    // Taken before UsePrefetch, so this message comes from reading the file directly. The second
    // call then goes through the product built ahead, and the two can be compared.
    const std::string expected = messageOf(brokenAssets);
    brokenAssets.UsePrefetch(&brokenAhead);
    EXPECT_NE(expected, "");
    EXPECT_EQ(messageOf(brokenAssets), expected);
}

TEST_F(InputActionsTest, TheViewGivesTheMapsActionsInOrder) {
    InputActions actions(system, engine::build::kAssetsDir);
    auto view = actions.BaseInput();
    // The view converts to the map itself, not to a copy, which the address comparison below
    // confirms.
    engine::input::InputActionMap& map = view;
    EXPECT_EQ(&map, &view.Get());
    EXPECT_EQ(map.Name(), "BaseInput");
    // Listed in the order of the definition's actions. The sizes are asserted equal before the
    // loop, since it indexes the map's list by the position in this one.
    const std::vector<engine::input::InputAction*> got = {&view.Navigate(),
                                                          &view.PrimaryPosition(),
                                                          &view.Submit(),
                                                          &view.Cancel(),
                                                          &view.Point(),
                                                          &view.Click(),
                                                          &view.PrimaryContact(),
                                                          &view.ScrollWheel(),
                                                          &view.MiddleClick(),
                                                          &view.RightClick(),
                                                          &view.TrackedDevicePosition(),
                                                          &view.TrackedDeviceOrientation()};
    ASSERT_EQ(map.Actions().size(), got.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], map.Actions()[i].get()) << i;

    EXPECT_FALSE(view.enabled());
    // Enabling goes through the collection and disabling through the view, and each is read back
    // from the other side. The map holds all twelve actions, so once it is disabled the asset has
    // none enabled.
    actions.Enable();
    EXPECT_TRUE(view.enabled());
    view.Disable();
    EXPECT_FALSE(actions.asset().IsEnabled());
}

// Feeds raw events and checks which operations of the receiver are called, and in which phases.
// Note adds the check that each call came from the action of the same name.
TEST_F(InputActionsTest, EachReceiverOperationHearsItsOwnActionInEveryPhase) {
    InputActions actions(system, engine::build::kAssetsDir);
    actions.Enable();
    RecordingReceiver receiver;
    actions.BaseInput().AddCallbacks(&receiver);

    struct Row {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<std::string> calls;
    };
    // The rows run in order on one input system and build on each other: LeftRelease needs the
    // press before it, and KeyWUp needs KeyW. The buttons stay at 10, 20, where Move left the
    // pointer, so no position calls appear in their rows. Click performs on press and on release,
    // while PrimaryContact also starts and is cancelled.
    const Row rows[] = {
        {"Move", {MouseMove(10, 20)}, {"PrimaryPosition:Performed", "Point:Performed"}},
        {"LeftPress",
         {MouseButton(10, 20, true)},
         {"Click:Performed", "PrimaryContact:Started", "PrimaryContact:Performed"}},
        {"LeftRelease",
         {MouseButton(10, 20, false)},
         {"Click:Performed", "PrimaryContact:Performed", "PrimaryContact:Canceled"}},
        {"RightPress", {MouseButton(10, 20, true, SDL_BUTTON_RIGHT)}, {"RightClick:Performed"}},
        {"MiddlePress", {MouseButton(10, 20, true, SDL_BUTTON_MIDDLE)}, {"MiddleClick:Performed"}},
        {"KeyW", {Key(SDL_SCANCODE_W, true)}, {"Navigate:Started", "Navigate:Performed"}},
        {"KeyWUp", {Key(SDL_SCANCODE_W, false)}, {"Navigate:Canceled"}},
        {"Wheel", {Wheel(0, 1)}, {"ScrollWheel:Performed"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        receiver.calls.clear();
        // Update takes an initializer list, which a vector cannot be passed as, so the events are
        // fed here and the update runs with none.
        for (const SDL_Event& e : row.events) system.HandleEvent(e);
        Update();
        std::vector<std::string> got = receiver.calls;
        std::vector<std::string> want = row.calls;
        // Between actions the order is the input system's; within one action it is the phases'.
        std::stable_sort(got.begin(), got.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, a.find(':')) < b.substr(0, b.find(':'));
        });
        // The expected calls need the same sort, because rows need not list names alphabetically:
        // Move has PrimaryPosition before Point.
        std::stable_sort(want.begin(), want.end(), [](const std::string& a, const std::string& b) {
            return a.substr(0, a.find(':')) < b.substr(0, b.find(':'));
        });
        EXPECT_EQ(got, want);
    }
}

TEST_F(InputActionsTest, ReceiversAreAddedOnceRemovedAndReplaced) {
    InputActions actions(system, engine::build::kAssetsDir);
    actions.Enable();
    RecordingReceiver a, b;
    auto view = actions.BaseInput();
    // Clears both records, then presses and releases the right button in separate updates.
    // RightClick performs on each, so a receiver subscribed once gets two calls, one subscribed
    // twice would get four, and one not subscribed gets none.
    auto press = [&] {
        a.calls.clear();
        b.calls.clear();
        Update({MouseButton(1, 1, true, SDL_BUTTON_RIGHT)});
        Update({MouseButton(1, 1, false, SDL_BUTTON_RIGHT)});
    };

    Update({MouseMove(1, 1)});  // the presses below then leave the position as it is
    view.AddCallbacks(&a);
    view.AddCallbacks(&a);  // already there: still one subscription per phase
    // Adding null is accepted and has no effect on the receivers already there.
    view.AddCallbacks(nullptr);
    press();
    EXPECT_EQ(a.calls, (std::vector<std::string>{"RightClick:Performed", "RightClick:Performed"}));

    // Both receivers are registered for a moment, so removing the first must leave the second in
    // place.
    view.AddCallbacks(&b);
    view.RemoveCallbacks(&a);
    view.RemoveCallbacks(&a);  // not there any more: nothing happens
    press();
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.calls.size(), 2u);

    // Both are registered again here, so the call below has one to drop and one to keep.
    view.AddCallbacks(&a);
    view.SetCallbacks(&a);  // drops b, keeps a once
    press();
    EXPECT_EQ(a.calls.size(), 2u);
    EXPECT_TRUE(b.calls.empty());

    // Null as the replacement leaves no receiver at all.
    view.SetCallbacks(nullptr);
    press();
    EXPECT_TRUE(a.calls.empty());
    EXPECT_TRUE(b.calls.empty());

    // A receiver may stay registered until the collection goes.
    view.AddCallbacks(&b);
    // Disposed with a receiver still registered; the press that follows must neither reach it nor
    // fail.
    actions.Dispose();
    Update({MouseButton(1, 1, true, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(b.calls.empty());
}

}  // namespace
}  // namespace inputgame
