// The utilities as the content files use them: their type and field names, and an object
// left visible in a scene being hidden when the scene wakes.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Utils/EnsureObjectDisabledOnCreation.h"
#include "Utils/InfiniteSpinner.h"
#include "Utils/SafeAreaScaler.h"
#include "Utils/ScrollDetect.h"
#include "Utils/UiUtilitiesRegistration.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentError.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Register.h"
#include "tests/support/Probe.h"

namespace Utils {
namespace {

struct ContentRig {
    // The tests pass their scenes in as text, so the temporary directory merely serves as an asset
    // root.
    engine::host::FrameHost host{
        {.systems = engine::host::Systems::Tweens | engine::host::Systems::Scenes,
         .assetRoot = std::filesystem::temp_directory_path(),
         .window = {.width = 100, .height = 200}}};
    engine::Runtime& runtime = host.runtime();
    engine::content::ComponentRegistry& registry = host.registry();
    engine::content::SceneLoader& loader = host.scenes();

    // Both sets of types must be registered before the first load, because the loader finds
    // components by name. The scenes below use RectTransform from the engine's set next to the
    // utilities.
    ContentRig() {
        engine::ui::RegisterUiComponents(registry);
        RegisterUiUtilities(registry);
    }
    engine::Scene& Load(const char* text) {
        // Malformed JSON throws the parser's own exception, not a ContentError, so a slip in a
        // test's text cannot pass for the content error a test expects.
        return loader.LoadSceneFromJson(nlohmann::json::parse(text), "Ui", "Ui.json", nullptr);
    }
};

TEST(UiUtilitiesContentTest, ComponentsAndFieldsLoadByTheirNames) {
    ContentRig rig;
    // Panel names its bars by their path from the scene's root, and both stand later in the text,
    // so references can be resolved only once the objects they name exist. The two conform flags
    // have different values so that mixing them up would show.
    engine::Scene& scene = rig.Load(R"({"objects": [
        {"name": "Root", "components": [{"type": "RectTransform", "sizeDelta": [100, 200]}],
         "children": [
            {"name": "Panel", "components": [
                {"type": "RectTransform"},
                {"type": "SafeAreaScaler", "conformTop": false, "conformBottom": true,
                 "topBar": "Root/Top", "bottomBar": "Root/Bottom"},
                {"type": "ScrollDetect"}]},
            {"name": "Top", "components": [{"type": "RectTransform"}]},
            {"name": "Bottom", "components": [{"type": "RectTransform"}]},
            {"name": "Spinner", "components": [
                {"type": "RectTransform"},
                {"type": "InfiniteSpinner", "rotationSpeed": 270, "reverse": true}]},
            {"name": "EditorOnly", "components": [{"type": "EnsureObjectDisabledOnCreation"}],
             "children": [{"name": "Inside"}]}
        ]}
    ]})");

    auto* scaler = scene.Find("Root/Panel")->GetComponent<SafeAreaScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_FALSE(scaler->conformTop);
    EXPECT_TRUE(scaler->conformBottom);
    // The path names an object, but the field receives the RectTransform found on it, so the
    // pointers are compared as components.
    EXPECT_EQ(scaler->topBar, scene.Find("Root/Top")->GetComponent<engine::ui::RectTransform>());
    EXPECT_EQ(scaler->bottomBar,
              scene.Find("Root/Bottom")->GetComponent<engine::ui::RectTransform>());
    EXPECT_NE(scene.Find("Root/Panel")->GetComponent<ScrollDetect>(), nullptr);

    auto* spinner = scene.Find("Root/Spinner")->GetComponent<InfiniteSpinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->rotationSpeed, 270);
    EXPECT_TRUE(spinner->reverse);

    // No frame has been stepped yet, so the object was hidden during the load itself. Find still
    // returns it, as it does its child, though both are inactive.
    engine::GameObject* hidden = scene.Find("Root/EditorOnly");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // The child is asked about the hierarchy because it is its parent that was switched off.
    EXPECT_FALSE(scene.Find("Root/EditorOnly/Inside")->activeInHierarchy());

    rig.runtime.Step(0.1f);
    // 270 degrees a second for 0.1 s is 27 degrees. The positive sign comes from the reverse flag.
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 27, 0.5)
        << "reversed: counter-clockwise";
}

TEST(UiUtilitiesContentTest, MisspelledFieldFailsTheLoad) {
    ContentRig rig;
    // The field is spelled rotationSped. An unknown field is refused, not skipped, so a typing
    // error cannot quietly leave a default in place.
    EXPECT_THROW(rig.Load(R"({"objects": [{"name": "S", "components": [
                     {"type": "InfiniteSpinner", "rotationSped": 10}]}]})"),
                 engine::content::ContentError);
}

TEST(EnsureObjectDisabledOnCreationTest, HidesTheObjectOnceUntilCodeShowsIt) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("Ui");
    engine::GameObject& panel = scene.CreateObject("Panel");
    // The panel is switched off first so that the components added below do not wake one by one;
    // they wake together, in the order added, when it is shown.
    panel.SetActive(false);
    auto& ownProbe = panel.AddComponent<test::Probe>();
    engine::GameObject& child = scene.CreateObject("Child", &panel);
    auto& childProbe = child.AddComponent<test::Probe>();
    // Added after the probe on purpose: the probe is enabled before this component hides the
    // panel, and the count of enables at the end relies on that.
    panel.AddComponent<EnsureObjectDisabledOnCreation>();

    // Waking the object (as a scene load does) hides it again at once.
    panel.SetActive(true);
    // Checked before any step, because the hiding takes place inside the SetActive call above.
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(childProbe.IsCreated()) << "nothing below a hidden object wakes";
    runtime.Step(0.02f);
    EXPECT_EQ(childProbe.Count("Frame"), 0);

    // Shown by code later, it stays shown: the hiding happens on creation only.
    panel.SetActive(true);
    runtime.Step(0.02f);
    EXPECT_TRUE(panel.activeInHierarchy());
    // Only this last step reached the child; the earlier one ran while its parent was hidden.
    EXPECT_EQ(childProbe.Count("Frame"), 1);
    // One enable comes from the first SetActive(true), which was undone at once, and one from the
    // second.
    EXPECT_EQ(ownProbe.Count("Enable"), 2) << "its neighbours woke before it hid the object";
}

}  // namespace
}  // namespace Utils
