// The action definition as the game ships it, lookups in it, and the reader's errors.
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputError.h"
#include "support/DeepJson.h"
#include "support/RowName.h"

namespace inputtest {
namespace {

// Checks the action definition the game ships, from reading the file to matching it with devices,
// and then how the reader rejects bad input. Loading gives a result that holds either an asset or
// an error text, so a test asserts the result before it follows the asset pointer. The first tests
// compare the loaded asset with tables by index, which makes the order of the rows part of the
// check. Tests that need devices make their own input system, hand it an SDL event and call Update
// before they look at the outcome. The error tests run each malformed text through both the
// returning and the throwing entry point.
struct ActionRow {
    const char* name;
    InputActionType type;
    // Empty when the definition names no control type, as for MiddleClick; the comparison is
    // exact, so a missing type must read back as an empty string.
    const char* expectedControlType;
    // Compared as raw text, so even a change of spacing in "Press(behavior=2)" would fail the row.
    const char* interactions;
    bool initialStateCheck;
};

// Row i is checked against action i, so moving an action in the definition file means moving its
// row here too.
TEST(InputActionDefinition, ActionsOfBaseInputInOrder) {
    auto loaded = InputActionAsset::LoadFile(kActionsFile);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.asset->Name(), "InputActions");
    ASSERT_EQ(loaded.asset->ActionMaps().size(), 1u);
    InputActionMap& map = *loaded.asset->ActionMaps()[0];
    EXPECT_EQ(map.Name(), "BaseInput");

    const ActionRow rows[] = {
        {"Navigate", InputActionType::Value, "Vector2", "", true},
        {"PrimaryPosition", InputActionType::PassThrough, "Vector2", "", false},
        {"Submit", InputActionType::Button, "Button", "", false},
        {"Cancel", InputActionType::Button, "Button", "", false},
        {"Point", InputActionType::PassThrough, "Vector2", "", false},
        {"Click", InputActionType::PassThrough, "Button", "", false},
        {"PrimaryContact", InputActionType::PassThrough, "", "Press(behavior=2)", false},
        {"ScrollWheel", InputActionType::PassThrough, "Vector2", "", false},
        {"MiddleClick", InputActionType::PassThrough, "", "", false},
        {"RightClick", InputActionType::PassThrough, "", "", false},
        {"TrackedDevicePosition", InputActionType::PassThrough, "Vector3", "", false},
        {"TrackedDeviceOrientation", InputActionType::PassThrough, "Quaternion", "", false},
    };
    // Stops the test on a count mismatch, because the loop indexes Actions() by row number and
    // would run past the end of a shorter list.
    ASSERT_EQ(map.Actions().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const InputAction& a = *map.Actions()[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(a.Name(), rows[i].name);
        EXPECT_EQ(a.Type(), rows[i].type);
        EXPECT_EQ(a.ExpectedControlType(), rows[i].expectedControlType);
        EXPECT_EQ(a.Interactions(), rows[i].interactions);
        EXPECT_EQ(a.InitialStateCheck(), rows[i].initialStateCheck);
        // Ids are only required to exist; their values are not pinned here, so a regenerated id
        // does not break the table.
        EXPECT_FALSE(a.Id().empty());
        // Loading alone enables nothing: an action stays in the Disabled phase until someone
        // enables it.
        EXPECT_EQ(a.Phase(), InputActionPhase::Disabled);
    }
}

// One binding as stored. For a composite, path holds the composite's type and name a label such as
// "Keyboard"; for a part, name is the direction it feeds and path the control. Parts belong to the
// composite before them, so the order of the rows carries meaning.
struct BindingRow {
    const char* action;
    const char* name;
    const char* path;
    // Group names separated by ';', kept exactly as written: the leading ';' in ";Gamepad" is
    // expected to survive loading.
    const char* groups;
    char kind;  // 'c' composite, 'p' part, '-' plain
};

// Bindings keep an order of their own, separate from that of the actions: PrimaryPosition is the
// second action, yet its bindings are the last two of the 42 rows.
TEST(InputActionDefinition, BindingTableInDefinitionOrder) {
    const BindingRow rows[] = {
        {"Navigate", "Gamepad", "2DVector", "", 'c'},
        {"Navigate", "up", "<Gamepad>/leftStick/up", ";Gamepad", 'p'},
        {"Navigate", "up", "<Gamepad>/rightStick/up", ";Gamepad", 'p'},
        {"Navigate", "down", "<Gamepad>/leftStick/down", ";Gamepad", 'p'},
        {"Navigate", "down", "<Gamepad>/rightStick/down", ";Gamepad", 'p'},
        {"Navigate", "left", "<Gamepad>/leftStick/left", ";Gamepad", 'p'},
        {"Navigate", "left", "<Gamepad>/rightStick/left", ";Gamepad", 'p'},
        {"Navigate", "right", "<Gamepad>/leftStick/right", ";Gamepad", 'p'},
        {"Navigate", "right", "<Gamepad>/rightStick/right", ";Gamepad", 'p'},
        {"Navigate", "", "<Gamepad>/dpad", ";Gamepad", '-'},
        {"Navigate", "Joystick", "2DVector", "", 'c'},
        {"Navigate", "up", "<Joystick>/stick/up", "Joystick", 'p'},
        {"Navigate", "down", "<Joystick>/stick/down", "Joystick", 'p'},
        {"Navigate", "left", "<Joystick>/stick/left", "Joystick", 'p'},
        {"Navigate", "right", "<Joystick>/stick/right", "Joystick", 'p'},
        {"Navigate", "Keyboard", "2DVector", "", 'c'},
        {"Navigate", "up", "<Keyboard>/w", "Keyboard&Mouse", 'p'},
        {"Navigate", "up", "<Keyboard>/upArrow", "Keyboard&Mouse", 'p'},
        {"Navigate", "down", "<Keyboard>/s", "Keyboard&Mouse", 'p'},
        {"Navigate", "down", "<Keyboard>/downArrow", "Keyboard&Mouse", 'p'},
        {"Navigate", "left", "<Keyboard>/a", "Keyboard&Mouse", 'p'},
        {"Navigate", "left", "<Keyboard>/leftArrow", "Keyboard&Mouse", 'p'},
        {"Navigate", "right", "<Keyboard>/d", "Keyboard&Mouse", 'p'},
        {"Navigate", "right", "<Keyboard>/rightArrow", "Keyboard&Mouse", 'p'},
        {"Submit", "", "*/{Submit}", "", '-'},
        {"Cancel", "", "*/{Cancel}", "", '-'},
        {"Point", "", "<Mouse>/position", "Keyboard&Mouse;Touch", '-'},
        {"Point", "", "<Pen>/position", "Touch", '-'},
        {"Point", "", "<Touchscreen>/touch*/position", "Touch", '-'},
        {"Click", "", "<Mouse>/leftButton", "Keyboard&Mouse", '-'},
        {"Click", "", "<Pen>/tip", "Touch", '-'},
        {"Click", "", "<Touchscreen>/touch*/press", "Touch", '-'},
        {"Click", "", "<XRController>/trigger", "XR", '-'},
        {"ScrollWheel", "", "<Mouse>/scroll", ";Keyboard&Mouse", '-'},
        {"MiddleClick", "", "<Mouse>/middleButton", ";Keyboard&Mouse", '-'},
        {"RightClick", "", "<Mouse>/rightButton", ";Keyboard&Mouse", '-'},
        {"TrackedDevicePosition", "", "<XRController>/devicePosition", "XR", '-'},
        {"TrackedDeviceOrientation", "", "<XRController>/deviceRotation", "XR", '-'},
        {"PrimaryContact", "", "<Touchscreen>/primaryTouch/press", "Mobile;Keyboard&Mouse;Touch",
         '-'},
        {"PrimaryContact", "", "<Mouse>/leftButton", "Mobile;Keyboard&Mouse;Touch", '-'},
        {"PrimaryPosition", "", "<Touchscreen>/primaryTouch/position", "Mobile;Touch", '-'},
        {"PrimaryPosition", "", "<Mouse>/position", "Mobile;Keyboard&Mouse;Touch", '-'},
    };
    auto loaded = InputActionAsset::LoadFile(kActionsFile);
    ASSERT_TRUE(loaded) << loaded.error;
    const auto& bindings = loaded.asset->ActionMaps()[0]->Bindings();
    ASSERT_EQ(bindings.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const InputBinding& b = bindings[i];
        SCOPED_TRACE(::testing::Message() << "binding " << i << " " << rows[i].path);
        EXPECT_EQ(b.action, rows[i].action);
        EXPECT_EQ(b.name, rows[i].name);
        EXPECT_EQ(b.path, rows[i].path);
        EXPECT_EQ(b.groups, rows[i].groups);
        // The two flags exclude each other: 'c' sets only the first, 'p' only the second, and '-'
        // requires both to be false.
        EXPECT_EQ(b.isComposite, rows[i].kind == 'c');
        EXPECT_EQ(b.isPartOfComposite, rows[i].kind == 'p');
        EXPECT_EQ(b.processors, "");
    }
    // Each action sees its own bindings, in the same order.
    InputAction& navigate = *loaded.asset->FindAction("Navigate");
    // A composite counts as a binding beside its parts: 9 for the gamepad sticks, 1 for the dpad,
    // 5 for the joystick and 9 for the keyboard make 24. The keyboard composite sits at index 15,
    // so its first part, W, is at 16.
    ASSERT_EQ(navigate.Bindings().size(), 24u);
    EXPECT_EQ(navigate.Bindings()[16].path, "<Keyboard>/w");
    EXPECT_EQ(loaded.asset->FindAction("PrimaryPosition")->Bindings()[1].path, "<Mouse>/position");
}

// Covers looking schemes up by name and then matching their device requirements, first with the
// devices a new input system has and then with a gamepad added.
TEST(InputActionDefinition, ControlSchemesByName) {
    InputSystem system;
    auto loaded = InputActionAsset::LoadFile(kActionsFile);
    ASSERT_TRUE(loaded) << loaded.error;
    InputActionAsset& asset = *loaded.asset;

    const char* names[] = {"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR"};
    // Parallel to names: entry i lists the device paths scheme i requires, joined by commas in
    // definition order.
    const char* devices[] = {"<Keyboard>,<Mouse>", "<Gamepad>", "<Touchscreen>", "<Joystick>",
                             "<XRController>"};
    ASSERT_EQ(asset.ControlSchemes().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(asset.FindControlSchemeIndex(names[i]), i);
        const InputControlScheme* s = asset.FindControlScheme(names[i]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->BindingGroup(), names[i]);
        std::string paths;
        for (auto& r : s->DeviceRequirements()) {
            EXPECT_FALSE(r.isOptional);
            EXPECT_FALSE(r.isOR);
            // The comma goes in front of every path but the first, so "<Keyboard>" and "<Mouse>"
            // become "<Keyboard>,<Mouse>" with no separator left at the end.
            paths += (paths.empty() ? "" : ",") + r.path.Text();
        }
        EXPECT_EQ(paths, devices[i]);
    }
    // Scheme names are matched without regard to case.
    EXPECT_EQ(asset.FindControlSchemeIndex("keyboard&mouse"), 0);
    // "Mobile" is a binding group without a scheme of its own.
    EXPECT_EQ(asset.FindControlSchemeIndex("Mobile"), -1);
    EXPECT_EQ(asset.FindControlScheme("Mobile"), nullptr);

    // Device requirements against what is plugged in: a desktop has keyboard and mouse.
    const InputControlScheme& keyboardMouse = *asset.FindControlScheme("Keyboard&Mouse");
    const InputControlScheme& gamepad = *asset.FindControlScheme("Gamepad");
    // No event has been handled yet, so the keyboard and mouse found here are present from the
    // start. A successful match lists one device for each of the two requirements.
    auto desktop = keyboardMouse.PickDevicesFrom(system.Devices());
    EXPECT_TRUE(desktop.isSuccessful);
    EXPECT_EQ(desktop.devices.size(), 2u);
    EXPECT_FALSE(gamepad.PickDevicesFrom(system.Devices()).isSuccessful);
    EXPECT_TRUE(keyboardMouse.SupportsDevice(*system.FindDevice("Mouse")));
    EXPECT_FALSE(gamepad.SupportsDevice(*system.FindDevice("Mouse")));
    // Compares addresses: the result must point at the scheme inside the asset's own list, not at
    // a copy. It is therefore usable only as long as the asset lives.
    EXPECT_EQ(InputControlScheme::FindForDevices(system.Devices(), asset.ControlSchemes()),
              &keyboardMouse);

    // A gamepad (scripted: its first event brings it) satisfies the gamepad scheme.
    SDL_Event e = PadButton(3, SDL_CONTROLLER_BUTTON_A, true);
    system.HandleEvent(e);
    system.Update(0);
    EXPECT_TRUE(gamepad.PickDevicesFrom(system.Devices()).isSuccessful);
    EXPECT_TRUE(gamepad.SupportsDevice(*system.FindDevice("Gamepad")));
}

// Here isOR makes the joystick an alternative to the gamepad listed before it, and isOptional lets
// the match succeed without a touchscreen. Keyboard and mouse alone satisfy neither alternative,
// so the first attempt fails; one joystick is then enough.
TEST(InputActionDefinition, OptionalAndAlternativeDeviceRequirements) {
    auto asset = InputActionAsset::FromJson(R"({"controlSchemes":[
        {"name":"Any","devices":[{"devicePath":"<Gamepad>"},{"devicePath":"<Joystick>","isOR":true},
                                 {"devicePath":"<Touchscreen>","isOptional":true}]}]})",
                                            "inline");
    const InputControlScheme& any = *asset->FindControlScheme("Any");
    EXPECT_EQ(any.BindingGroup(), "Any");  // defaults to the name
    InputSystem system;
    EXPECT_FALSE(any.PickDevicesFrom(system.Devices()).isSuccessful);
    SDL_Event e = JoyAxis(5, 0, 100);
    system.HandleEvent(e);
    system.Update(0);
    auto match = any.PickDevicesFrom(system.Devices());
    EXPECT_TRUE(match.isSuccessful);
    // Requirements that found no device leave no entry behind: neither the absent gamepad nor the
    // absent touchscreen shows up in the list.
    ASSERT_EQ(match.devices.size(), 1u);
    EXPECT_EQ(match.devices[0]->Layout(), "Joystick");
}

// Different spellings must lead to the same object, which is why the results are compared by
// address. Failed lookups are checked both ways, as a null pointer and as an exception.
TEST(InputActionDefinition, FindsMapsAndActionsByNameOrId) {
    auto loaded = InputActionAsset::LoadFile(kActionsFile);
    ASSERT_TRUE(loaded) << loaded.error;
    InputActionAsset& asset = *loaded.asset;
    InputActionMap& map = *asset.FindActionMap("BaseInput", true);
    InputAction& click = *asset.FindAction("Click");

    EXPECT_EQ(asset.FindAction("BaseInput/Click"), &click);
    EXPECT_EQ(asset.FindAction("click"), &click);
    // An id is accepted in braces here and bare in the map lookup that follows.
    EXPECT_EQ(asset.FindAction("{" + click.Id() + "}"), &click);
    EXPECT_EQ(map.FindAction(click.Id()), &click);
    EXPECT_EQ(asset.FindActionMap(map.Id()), &map);
    EXPECT_TRUE(asset.Contains(&click));
    // Totals over the maps of the asset; with a single map they equal the row counts of the two
    // tables above, 12 and 42.
    EXPECT_EQ(asset.Actions().size(), 12u);
    EXPECT_EQ(asset.Bindings().size(), 42u);

    EXPECT_EQ(asset.FindAction("Jump"), nullptr);
    // A map name that does not match makes the lookup fail, even though an action called Click
    // exists; there is no fallback to the bare name.
    EXPECT_EQ(asset.FindAction("Other/Click"), nullptr);
    // Passing true as the second argument turns a failed lookup from a null result into an
    // InputError.
    EXPECT_THROW(asset.FindAction("Jump", true), InputError);
    EXPECT_THROW(map.FindAction("Jump", true), InputError);
    EXPECT_THROW(asset.FindActionMap("Gameplay", true), InputError);

    InputAction* found = nullptr;
    InputBinding mask;
    mask.path = "<Mouse>/scroll";
    // The returned index counts within the found action's own bindings, not the map's: the scroll
    // binding is number 33 in the map but 0 in ScrollWheel. Only the path is set in this mask, and
    // the fields left alone do not restrict the match.
    EXPECT_EQ(asset.FindBinding(mask, found), 0);
    EXPECT_EQ(found, asset.FindAction("ScrollWheel"));
    // Three bindings are in the XR group and the first one wins: Click's trigger, which follows
    // its mouse, pen and touch bindings and so has index 3.
    EXPECT_EQ(asset.FindBinding(InputBinding::MaskByGroup("XR"), found), 3);
    EXPECT_EQ(found, &click);
    EXPECT_EQ(asset.FindBinding(InputBinding::MaskByGroup("Nothing"), found), -1);
    // A failed search also clears the output pointer, which still held Click from the search
    // before.
    EXPECT_EQ(found, nullptr);
}

TEST(InputActionDefinition, PenAndXrBindingsStayUnbound) {
    InputSystem system;
    system.SetScreenSize(540, 960);
    auto loaded = InputActionAsset::LoadFile(kActionsFile);
    ASSERT_TRUE(loaded) << loaded.error;
    InputActionAsset& asset = *loaded.asset;
    // Added before the touchscreen exists, so the touch check below also shows that bindings pick
    // up devices that arrive later. The asset is never enabled here; controls can be looked up
    // without that.
    system.AddAsset(asset);
    // A touchscreen appears with its first touch.
    SDL_Event down = Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    system.HandleEvent(down);
    system.Update(0);

    InputAction& click = *asset.FindAction("Click");
    EXPECT_EQ(click.ControlsOfBinding(0).size(), 1u);   // mouse left button
    EXPECT_TRUE(click.ControlsOfBinding(1).empty());    // pen tip
    // The wildcard matches the ten touch slots of the device, not the fingers that are down; only
    // one finger touches here.
    EXPECT_EQ(click.ControlsOfBinding(2).size(), 10u);  // every touch's press
    EXPECT_TRUE(click.ControlsOfBinding(3).empty());    // XR trigger
    EXPECT_TRUE(asset.FindAction("TrackedDevicePosition")->Controls().empty());
    EXPECT_TRUE(asset.FindAction("TrackedDeviceOrientation")->Controls().empty());
    // With no control bound, a quaternion action reads as the identity rotation, not as four
    // zeros, which would be no rotation at all.
    EXPECT_EQ(asset.FindAction("TrackedDeviceOrientation")->Value(),
              InputValue::Quaternion(0, 0, 0, 1));

    std::vector<std::string> submit;
    for (InputControl* c : asset.FindAction("Submit")->Controls()) submit.push_back(c->FullPath());
    EXPECT_EQ(submit, (std::vector<std::string>{"/Keyboard/enter", "/Keyboard/numpadEnter"}));
    // Index 15 is the keyboard composite itself; asking for its controls gathers those of its
    // parts, two keys for each of four directions.
    EXPECT_EQ(asset.FindAction("Navigate")->ControlsOfBinding(15).size(), 8u);  // WASD, arrows
}

// Holds bare pointers and owns no text, so whatever json points at must outlive the test run.
// String literals do; a temporary string would not.
struct BadDefinition {
    const char* name;
    const char* json;
    const char* expected;  // the error must contain this
};

class InputActionReaderErrors : public ::testing::TestWithParam<BadDefinition> {};

// Parse must return the error while FromJson must throw for the same text. The expected part often
// includes a place such as maps[0].actions[1], counted from zero, so the second of two equal
// actions is the one reported.
TEST_P(InputActionReaderErrors, NameFileAndPlace) {
    const BadDefinition& row = GetParam();
    auto result = InputActionAsset::Parse(row.json, "Input/broken.json");
    ASSERT_FALSE(result);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix: the message must begin with the file name.
    EXPECT_EQ(result.error.rfind("Input/broken.json: ", 0), 0u) << result.error;
    EXPECT_NE(result.error.find(row.expected), std::string::npos) << result.error;
    EXPECT_THROW(InputActionAsset::FromJson(row.json, "Input/broken.json"), InputError);
}

// Kept in a named constant because its table row stores only the c_str() pointer. The nesting sits
// where an array of actions belongs, yet the expected error is about the JSON itself, so the text
// is refused before its members are judged.
const std::string kDeepMaps = R"({"maps":[{"name":"M","actions":)" + ::test::NestedArrays() + "}]}";

// Wraps the pieces in one map named "M" by joining adjacent literals, so both arguments must be
// string literals; "" gives an empty array. MAP(MOVE "," MOVE, "") yields a map with two actions
// and no bindings.
#define MAP(actions, bindings) \
    R"({"maps":[{"name":"M","actions":[)" actions R"(],"bindings":[)" bindings R"(]}]})"
// A valid action, so that a row using it fails because of its binding, or because the action
// appears twice.
#define MOVE R"({"name":"Move","type":"Value","expectedControlType":"Vector2"})"

// Each row is meant to break one rule, with the rest of the text valid, so that the expected
// message is the first error met. The duplicate_map row pairs "M" with "m" because map names clash
// regardless of case. In the binding rows the index counts the composite too, which puts its first
// part at bindings[1]. The bad_behavior row needs the R"j( delimiter: its text contains a closing
// parenthesis followed by a quote, which would end a plain raw string early.
INSTANTIATE_TEST_SUITE_P(
    Malformed, InputActionReaderErrors,
    ::testing::Values(
        BadDefinition{"syntax", "{\"maps\": [\n  {\"name\": }\n]}",
                      "not valid JSON: parse error at line 2, column"},
        BadDefinition{"empty", "", "not valid JSON"},
        BadDefinition{"nested_too_deep", kDeepMaps.c_str(), "not valid JSON"},
        BadDefinition{"root_not_object", "[1, 2]", "expected an object"},
        BadDefinition{"unknown_member", R"({"name":"x","mapz":[]})", "unknown member \"mapz\""},
        BadDefinition{"maps_not_array", R"({"maps":{}})", "maps: expected an array"},
        BadDefinition{"map_without_name", R"({"maps":[{"actions":[]}]})",
                      "maps[0]: missing \"name\""},
        BadDefinition{"name_not_string", R"({"maps":[{"name":5}]})",
                      "maps[0].name: expected a string"},
        BadDefinition{"duplicate_map", R"({"maps":[{"name":"M"},{"name":"m"}]})",
                      "maps[1].name: a second map"},
        BadDefinition{"unknown_type", MAP(R"({"name":"A","type":"Buton"})", ""),
                      "maps[0].actions[0].type: unknown action type \"Buton\""},
        BadDefinition{"duplicate_action", MAP(MOVE "," MOVE, ""),
                      "maps[0].actions[1].name: a second action"},
        BadDefinition{"slash_in_name", MAP(R"({"name":"A/B","type":"Button"})", ""),
                      "cannot hold '/'"},
        BadDefinition{"unknown_control_type",
                      MAP(R"({"name":"A","type":"Value","expectedControlType":"Vector4"})", ""),
                      "expectedControlType: unknown control type \"Vector4\""},
        BadDefinition{"bool_as_string",
                      MAP(R"({"name":"A","type":"Value","initialStateCheck":"yes"})", ""),
                      "initialStateCheck: expected true or false"},
        BadDefinition{"unknown_interaction",
                      MAP(R"({"name":"A","type":"Button","interactions":"Hold"})", ""),
                      "actions[0].interactions: unknown interaction \"Hold\""},
        BadDefinition{
            "bad_behavior",
            MAP(R"j({"name":"A","type":"Button","interactions":"Press(behavior=7)"})j", ""),
            "behavior must be 0, 1 or 2"},
        BadDefinition{"unclosed_interaction",
                      MAP(R"({"name":"A","type":"Button","interactions":"Press(behavior=2"})", ""),
                      "missing ')'"},
        BadDefinition{"processors",
                      MAP(R"({"name":"A","type":"Button","processors":"invert"})", ""),
                      "actions[0].processors: processors are not supported"},
        BadDefinition{"binding_to_unknown_action",
                      MAP(MOVE, R"({"path":"<Keyboard>/w","action":"Jump"})"),
                      "maps[0].bindings[0].action: no action \"Jump\" in map \"M\""},
        BadDefinition{"binding_without_path", MAP(MOVE, R"({"action":"Move"})"),
                      "bindings[0]: missing \"path\""},
        BadDefinition{"bad_path", MAP(MOVE, R"({"path":"<Keyboard/w","action":"Move"})"),
                      "bindings[0].path: bad control path \"<Keyboard/w\": missing '>'"},
        BadDefinition{"device_only_path", MAP(MOVE, R"({"path":"<Keyboard>","action":"Move"})"),
                      "names no control"},
        BadDefinition{"part_first",
                      MAP(MOVE, R"({"name":"up","path":"<Keyboard>/w","isPartOfComposite":true})"),
                      "bindings[0]: a composite part must follow a composite"},
        BadDefinition{
            "part_after_plain",
            MAP(MOVE,
                R"({"path":"<Gamepad>/dpad","action":"Move"},{"name":"up","path":"<Keyboard>/w","isPartOfComposite":true})"),
            "bindings[1]: a composite part must follow a composite"},
        BadDefinition{
            "unknown_part",
            MAP(MOVE,
                R"({"path":"2DVector","action":"Move","isComposite":true},{"name":"forward","path":"<Keyboard>/w","isPartOfComposite":true})"),
            "bindings[1].name: \"forward\" is not a part of 2DVector"},
        BadDefinition{"unknown_composite",
                      MAP(MOVE, R"({"path":"3DVector","action":"Move","isComposite":true})"),
                      "unknown composite \"3DVector\""},
        BadDefinition{"composite_for_button",
                      MAP(R"({"name":"A","type":"Button","expectedControlType":"Button"})",
                          R"({"path":"2DVector","action":"A","isComposite":true})"),
                      "2DVector gives a Vector2, but action \"A\" expects Button"},
        BadDefinition{"scheme_without_device_path",
                      R"({"controlSchemes":[{"name":"S","devices":[{"isOptional":true}]}]})",
                      "controlSchemes[0].devices[0]: missing \"devicePath\""},
        BadDefinition{"duplicate_scheme", R"({"controlSchemes":[{"name":"S"},{"name":"S"}]})",
                      "controlSchemes[1].name: a second control scheme"}),
    ::test::RowName{});

// A file that cannot be found comes back as an error result, not an exception. The whole message
// is compared, so its wording is fixed here.
TEST(InputActionReader, MissingFileIsAnErrorNamingIt) {
    auto result = InputActionAsset::LoadFile("/nonexistent/InputActions.json");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error, "/nonexistent/InputActions.json: no such file");
}

}  // namespace
}  // namespace inputtest

// A number too large for any number type is an error of the file, like a syntax error.
TEST(InputActionAssetHugeNumber, IsAReadErrorNotAnException) {
    // The text follows JSON grammar, but 1E99999 is far beyond the largest double, about 1.8E308.
    // Parse has to hand this back as an error result; an exception escaping from it would fail the
    // test.
    auto result = engine::input::InputActionAsset::Parse("{\"maps\": [1E99999]}", "huge.json");
    EXPECT_FALSE(result.asset);
    EXPECT_NE(result.error.find("huge.json"), std::string::npos) << result.error;
}
