/*
 * Tests loading scenes, templates and data assets from JSON into live objects. The types at the
 * top expose their members through Fields, and RegisterTestTypes ties them to the names that JSON
 * uses. The Loading fixture builds a host over a folder of content files and hands its asset
 * database the layer names before a test body runs. Most tests then build a scene as JSON in
 * memory, load it, and check either the resulting objects or the text of the ContentError. Tests
 * of files that cannot be parsed write their own folders and remove them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestPaths.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/host/FrameHost.h"
#include "support/DeepJson.h"
#include "support/Probe.h"
#include "support/TestFolder.h"

using engine::GameObject;
using namespace engine::content;
using nlohmann::json;

namespace {

// The next member points at the same type, so data files can form chains of assets, and a file
// could even lead back to itself.
struct AmmoData : DataAsset {
    float speed = 0;
    AmmoData* next = nullptr;
    void Fields(FieldVisitor& v) override {
        v.Field("speed", speed);
        v.Field("next", next);
    }
};
// Reading one gun leads to a second asset through ammo: Data/Pistol yields a range of 6 and,
// through its ammo, a speed of 14. The hits mask is written as layer names, so the asset database
// needs its layer table before such a file is read.
struct GunData : DataAsset {
    float range = 0, interval = 0;
    AmmoData* ammo = nullptr;
    LayerMask hits;
    void Fields(FieldVisitor& v) override {
        v.Field("range", range);
        v.Field("interval", interval);
        v.Field("ammo", ammo);
        v.Field("hits", hits);
    }
};

enum class Mode { Idle, Busy };
}  // namespace

// The specialization has to stand outside the unnamed namespace, because C++ allows it only in a
// namespace that encloses the template. It must also come before Holder::Fields, whose use of the
// mode field relies on it. Mode is still found here, since names in an unnamed namespace are
// visible in the scope around it.
template <>
struct engine::content::EnumNames<Mode> {
    static constexpr bool defined = true;
    static inline const std::vector<std::pair<Mode, const char*>> names = {{Mode::Idle, "Idle"},
                                                                           {Mode::Busy, "Busy"}};
};

namespace {

// The collaborator that Holder asks for. Tests compare its address, so it has to be handed over as
// one shared object and not as a copy.
struct Clock {
    int ticks = 0;
};

// A record held by value inside Holder. It has no base class and its Fields is not virtual, unlike
// the data assets, which are separate files reached by pointer. Errors inside it are placed under
// the owner, as in "Holder.stats".
struct Stats {
    int hits = 0;
    float best = 0;
    void Fields(FieldVisitor& v) {
        v.Field("hits", hits);
        v.Field("best", best);
    }
};

// A component with one field of every kind the loader reads.
class Holder : public engine::Component {
public:
    // Set from the file and also raised by Add, so one number shows both what was loaded and which
    // event calls ran.
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string label;
    engine::Vec2 offset;
    engine::Color tint;
    Mode mode = Mode::Idle;
    GameObject* target = nullptr;
    Holder* friend_ = nullptr;
    GunData* gun = nullptr;
    TemplateRef spawn;
    // Each call in the list names a target path, a component type and an operation registered for
    // that type, with an argument if the operation takes one.
    EventList onFire;
    std::vector<int> steps;
    Stats stats;
    LayerMask mask;
    // Not listed in Fields, so a file cannot set it; it is filled through Construct.
    Clock* clock = nullptr;
    int created = 0;
    // Records whether the clock was already there when OnCreate ran. Checking clock after the load
    // could not tell injection before the hook from injection after it.
    bool clockAtCreate = false;
    int fired = 0;

    // The strings are the keys a component may use in JSON, and any key not listed here is refused
    // as an unknown field. The key "friend" maps to friend_ because friend is a C++ keyword.
    void Fields(FieldVisitor& v) {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("armed", armed);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mode", mode);
        v.Field("target", target);
        v.Field("friend", friend_);
        v.Field("gun", gun);
        v.Field("spawn", spawn);
        v.Field("onFire", onFire);
        v.Field("steps", steps);
        v.Field("stats", stats);
        v.Field("mask", mask);
    }
    // The parameter type is the request: a Clock must be bound in the scene's container or the
    // load fails. Only the address is kept, so the clock has to outlive this component.
    void Construct(Clock& c) { clock = &c; }
    void Fire() { ++fired; }
    void Add(int n) { count += n; }

protected:
    void OnCreate() override {
        ++created;
        clockAtCreate = clock != nullptr;
    }
};

// Supplies the clock for its scene. The binding refers to the member itself, so holders in the
// scene point into this component, and destroying it early would leave them with a dangling
// pointer.
class Installer : public engine::Component, public IInstaller {
public:
    Clock clock;
    void InstallBindings(engine::di::Container& c) override { c.BindInstance(clock); }
};

// What event calls hand over, in the order they arrive.
class Receiver : public engine::Component {
public:
    std::vector<std::string> got;
    // The handlers taking pointers dereference them at once. They rely on the event list to skip a
    // call whose object has been destroyed, which the event call test checks with Follow.
    void Equip(GunData* gun) { got.push_back("Equip " + gun->assetPath()); }
    void Follow(GameObject* o) { got.push_back("Follow " + o->Path()); }
    void Pair(const Holder* h) { got.push_back("Pair " + h->gameObject().Path()); }
    // Receives the reference to a template, not a copy made from it, so only the path is there to
    // record.
    void Spawn(const TemplateRef& t) { got.push_back("Spawn " + t.path); }
};

// A base class that only names an operation, and a subclass placed in files.
class Actionable : public engine::Component {
public:
    // Registered on this class by name, so the call has to go through virtual dispatch to reach
    // the subclass. The bool result shows that an operation need not return void.
    virtual bool PerformAction() = 0;
};
class Shop : public Actionable {
public:
    int performed = 0;
    bool PerformAction() override {
        ++performed;
        return true;
    }
};

struct TableLayers : LayerNames {
    std::vector<std::string> names{"Default", "Player", "Wall", "Enemy"};
    // A layer's number is its position in names, so "Player" gives 1 and "Enemy" gives 3. An
    // unlisted name gives -1, which the loader has to turn into an error and not into a bit.
    // Reordering names changes the masks the tests expect.
    int NameToLayer(std::string_view name) const override {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    // The reference points into names, so it stays valid only while this table lives and is not
    // changed. A number outside the table, including -1, makes at() throw std::out_of_range.
    const std::string& LayerToName(int layer) const override { return names.at(layer); }
};

/// A host with a scene loader over `assetRoot`.
engine::host::HostOptions LoaderOver(std::filesystem::path assetRoot) {
    return {.systems = engine::host::Systems::Scenes, .assetRoot = std::move(assetRoot)};
}
/// The component and data types of these tests.
void RegisterTestTypes(engine::host::FrameHost& host) {
    // The registry belongs to one host, so a test that builds a second host must call this for it
    // as well. The string given for each type is what files write as "type" and what event calls
    // write as "component".
    ComponentRegistry& registry = host.registry();
    registry.Register<Holder>("Holder").Op("Fire", &Holder::Fire).Op("Add", &Holder::Add);
    registry.Register<Installer>("Installer");
    registry.Register<Receiver>("Receiver")
        .Op("Equip", &Receiver::Equip)
        .Op("Follow", &Receiver::Follow)
        .Op("Pair", &Receiver::Pair)
        .Op("Spawn", &Receiver::Spawn);
    // Registered for its operation only: an event call may name Actionable, but a file that places
    // it on an object is refused.
    registry.Register<Actionable>("Actionable").Op("PerformAction", &Actionable::PerformAction);
    // The second template argument links Shop to its base, which lets PerformAction be called
    // under either name although it is registered once.
    registry.Register<Shop, Actionable>("Shop");
    host.assets().RegisterType<GunData>("GunData");
    host.assets().RegisterType<AmmoData>("AmmoData");
}

struct Loading : ::testing::Test {
    TableLayers layers;  // before the host: its assets read masks against these
    // GoogleTest builds a new fixture for each test, so scenes and cached assets from one test
    // cannot affect another.
    engine::host::FrameHost host{LoaderOver(std::string(SIEGE_FIXTURES_DIR) + "/content")};
    // These references are bound to parts of the host, so they must stay declared after it:
    // members are initialized in declaration order.
    engine::Runtime& runtime = host.runtime();
    ComponentRegistry& registry = host.registry();
    AssetDatabase& assets = host.assets();
    SceneLoader& loader = host.scenes();

    void SetUp() override {
        RegisterTestTypes(host);
        // Must come before the first asset with a mask is read. Data/Pistol has one, and its names
        // could not be turned into bits without this table.
        assets.SetLayerNames(&layers);
    }

    static json Scene(json objects) { return {{"objects", objects}}; }
    /// Loads a scene whose objects come after one that gives every Holder its clock.
    engine::Scene& Load(json objects) {
        // The JSON library reads a brace list as an object when each element is a pair starting
        // with a string, and as an array otherwise. The innermost braces are therefore a pair, the
        // next an object and the outer ones a list with one component. Dropping a level would
        // change the kind of value.
        json context = {{"name", "Context"}, {"components", {{{"type", "Installer"}}}}};
        // The parameter is a copy, so the caller's list is untouched. Putting the context first
        // moves the test's own objects up by one, so its first object becomes objects[1].
        objects.insert(objects.begin(), context);
        return loader.LoadSceneFromJson(Scene(objects), "Level", "level.json", nullptr);
    }
    /// One wired call; `argument` is left out when null.
    static json Call(const char* target, const char* component, const char* operation,
                     json argument = nullptr) {
        json c = {{"target", target}, {"component", component}, {"operation", operation}};
        // Leaving the key out lets a test wire a call that has no argument at all. Values such as
        // false or 0 are not null and are still written.
        if (!argument.is_null())
            c["argument"] = argument;
        return c;
    }
    // A list of json values, not a json: braces around a single json make a copy of it, not a
    // list holding it, under some compilers.
    static json Calls(std::vector<json> calls) {
        return {{"name", "Trigger"}, {"components", {{{"type", "Holder"}, {"onFire", calls}}}}};
    }
    // Catches ContentError alone, so any other exception escapes and fails the test. The file is
    // passed under the name bad.json, which callers then look for in the message.
    std::string LoadError(const json& file) {
        try {
            loader.LoadSceneFromJson(file, "Bad", "bad.json", nullptr);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(Loading, ReadsEveryFieldKindResolvesReferencesAndInjectsBeforeCreation) {
    // Player's fields name Player/Gun, which is described further down as its child, so references
    // can be bound only after the whole tree has been built. The Installer is written out here
    // because this test does not go through Load.
    json file = Scene(json::array({
        {{"name", "Context"}, {"components", {{{"type", "Installer"}}}}},
        {{"name", "Player"},
         {"layer", "Player"},
         {"transform", {{"position", {1, 2, 3}}, {"rotation", 45}, {"scale", 2}}},
         {"components",
          {{{"type", "Holder"},
            {"count", 7},
            {"speed", 1.5},
            {"armed", true},
            {"label", "hi"},
            {"offset", {1, -1}},
            {"tint", "#ff8000"},
            {"mode", "Busy"},
            {"target", "Player/Gun"},
            {"friend", {{"ref", "Player/Gun"}, {"component", "Holder"}}},
            {"gun", "Data/Pistol"},
            {"spawn", "Templates/Crate"},
            {"onFire",
             {{{"target", "Player/Gun"},
               {"component", "Holder"},
               {"operation", "Add"},
               {"argument", 5}},
              {{"target", "Player/Gun"},
               {"component", "GameObject"},
               {"operation", "SetActive"},
               {"argument", false}}}},
            {"steps", {1, 2, 3}},
            {"stats", {{"hits", 2}, {"best", 0.5}}}}}},
         {"children",
          {{{"name", "Gun"},
            {"active", true},
            {"components", {{{"type", "Holder"}, {"enabled", false}}}}}}}},
    }));
    engine::Scene& scene = loader.LoadSceneFromJson(file, "Level", "level.json", nullptr);
    GameObject* player = scene.Find("Player");
    // ASSERT stops the test here, where EXPECT would carry on and dereference a null pointer
    // below.
    ASSERT_NE(player, nullptr);
    auto* h = player->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count, 7);
    EXPECT_FLOAT_EQ(h->speed, 1.5f);
    EXPECT_TRUE(h->armed);
    EXPECT_EQ(h->label, "hi");
    EXPECT_EQ(h->offset, (engine::Vec2{1, -1}));
    // The green part of #ff8000 is hex 80, which is 128 of 255. The tolerance allows for rounding
    // in the division.
    EXPECT_NEAR(h->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(h->mode, Mode::Busy);
    EXPECT_EQ(h->target, scene.Find("Player/Gun"));
    EXPECT_EQ(h->friend_, scene.Find("Player/Gun")->GetComponent<Holder>());
    ASSERT_NE(h->gun, nullptr);
    EXPECT_FLOAT_EQ(h->gun->range, 6.0f);
    ASSERT_NE(h->gun->ammo, nullptr);
    EXPECT_FLOAT_EQ(h->gun->ammo->speed, 14.0f);
    EXPECT_EQ(h->gun, assets.Get<GunData>("Data/Pistol")) << "data assets are shared by path";
    EXPECT_EQ(h->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h->stats.hits, 2);
    EXPECT_EQ(player->layer(), "Player");
    EXPECT_EQ(player->transform().localPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(player->transform().localRotation(), 45);
    EXPECT_EQ(h->created, 1);
    EXPECT_TRUE(h->clockAtCreate) << "collaborators arrive before the creation hook";
    // Equal addresses prove that the holder got the Installer's own clock and not a copy of it.
    EXPECT_EQ(h->clock, &scene.Find("Context")->GetComponent<Installer>()->clock);
    EXPECT_FALSE(h->friend_->enabled());

    // Both calls aim at Gun. Add takes its count from 0 to 5 even though that Holder is disabled,
    // and SetActive is reached by naming GameObject as the component, which addresses the object
    // itself.
    h->onFire.Invoke();
    EXPECT_EQ(h->friend_->count, 5);
    EXPECT_FALSE(scene.Find("Player/Gun")->activeSelf());

    // A template copy: its own references resolve inside the copy.
    GameObject& crate = loader.Instantiate(h->spawn, scene, nullptr, {4, 5, 0});
    auto* ch = crate.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    // The 3 comes from the template's file, so the copy does not take the 7 of the holder that
    // refers to it.
    EXPECT_EQ(ch->count, 3);
    EXPECT_EQ(ch->friend_, crate.Find("Lid")->GetComponent<Holder>());
    EXPECT_EQ(ch->clock, h->clock) << "a copy gets its collaborators from its scene's scope";
    EXPECT_EQ(crate.transform().position(), (engine::Vec3{4, 5, 0}));
    // The lid ends 0.5 above the crate's y of 5, which shows that placing the copy carries its
    // children along.
    EXPECT_EQ(crate.Find("Lid")->transform().position().y, 5.5f);
    EXPECT_EQ(crate.layer(), "Wall");
}

TEST_F(Loading, EventCallsPassAssetsTemplatesAndObjectsAndReachBaseClassOperations) {
    // A plain string in "argument" has no kind of its own; the operation's parameter type decides.
    // "Data/Pistol" becomes an asset for Equip, "Stall" an object for Follow and "Templates/Crate"
    // a template reference for Spawn. Pair shows the longer form, which names the component as
    // well.
    engine::Scene& scene = Load(json::array({
        {{"name", "Gate"}, {"components", {{{"type", "Receiver"}}}}},
        {{"name", "Stall"}, {"components", {{{"type", "Shop"}}}}},
        Calls({Call("Gate", "Receiver", "Equip", "Data/Pistol"),
               Call("Gate", "Receiver", "Follow", "Stall"),
               Call("Gate", "Receiver", "Pair", {{"ref", "Trigger"}, {"component", "Holder"}}),
               Call("Gate", "Receiver", "Spawn", "Templates/Crate"),
               // Registered on the base, returning a value: called through the subclass's
               // name and through the base's.
               Call("Stall", "Shop", "PerformAction"),
               Call("Stall", "Actionable", "PerformAction")}),
    }));
    auto* gate = scene.Find("Gate")->GetComponent<Receiver>();
    auto* shop = scene.Find("Stall")->GetComponent<Shop>();
    auto& onFire = scene.Find("Trigger")->GetComponent<Holder>()->onFire;

    onFire.Invoke();
    EXPECT_EQ(gate->got, (std::vector<std::string>{"Equip Data/Pistol", "Follow Stall",
                                                   "Pair Trigger", "Spawn Templates/Crate"}));
    // One call went through Shop and one through Actionable, and both reached the same override on
    // the same object.
    EXPECT_EQ(shop->performed, 2);

    // A call whose argument object is gone is skipped; the others still run.
    gate->got.clear();
    // The capture has to exist before the second Invoke, or the message about the skipped call
    // would be missed.
    engine::log::Capture log;
    // Stall is both the argument of Follow and the target of the two PerformAction calls. The shop
    // pointer dangles from here on and must not be read again.
    runtime.DestroyImmediate(*scene.Find("Stall"));
    onFire.Invoke();
    EXPECT_EQ(gate->got, (std::vector<std::string>{"Equip Data/Pistol", "Pair Trigger",
                                                   "Spawn Templates/Crate"}));
    EXPECT_TRUE(log.Contains("Event call Follow on 'Gate' skipped: the object it passes is gone"));
}

TEST_F(Loading, TemplateCopiesOverrideFieldsWithReferencesIntoTheirOwnFile) {
    // An override without "child" applies to the root of the copy, and one with "child" to the
    // object at that path inside it. References in overrides follow scene paths, so Left/Lid is
    // spelled from the scene's root, while the template's own references stay within each copy.
    engine::Scene& scene = Load(json::array({
        {{"name", "Alarm"}, {"components", {{{"type", "Receiver"}}}}},
        {{"name", "Left"},
         {"template", "Templates/Crate"},
         {"overrides",
          {{{"component", "Holder"}, {"fields", {{"count", 9}}}},
           {{"child", "Lid"},
            {"component", "Holder"},
            {"fields",
             {{"label", "left lid"},
              {"target", "Alarm"},
              {"onFire", {Call("Alarm", "Receiver", "Follow", "Left/Lid")}}}}}}}},
        {{"name", "Right"}, {"template", "Templates/Crate"}},
        {{"name", "Watcher"}, {"components", {{{"type", "Holder"}, {"friend", "Right/Lid"}}}}},
    }));
    // The result of Find is dereferenced directly, so pass only paths that exist in this scene.
    auto holder = [&](const char* path) { return scene.Find(path)->GetComponent<Holder>(); };

    EXPECT_EQ(holder("Left")->count, 9);
    EXPECT_EQ(holder("Left")->friend_, holder("Left/Lid")) << "the template's own values stay";
    EXPECT_EQ(holder("Left/Lid")->label, "left lid");
    EXPECT_EQ(holder("Left/Lid")->target, scene.Find("Alarm"));
    EXPECT_EQ(holder("Right")->count, 3) << "another copy of the same template keeps its values";
    EXPECT_EQ(holder("Right/Lid")->label, "");
    EXPECT_EQ(holder("Right")->friend_, holder("Right/Lid"));
    // Right/Lid is not written in the scene file; it exists only through the template. Copies must
    // therefore be in place before scene references are resolved. The path names an object, and
    // the field's type picks the Holder on it.
    EXPECT_EQ(holder("Watcher")->friend_, holder("Right/Lid"));

    holder("Left/Lid")->onFire.Invoke();
    EXPECT_EQ(scene.Find("Alarm")->GetComponent<Receiver>()->got,
              (std::vector<std::string>{"Follow Left/Lid"}));
}

TEST_F(Loading, LayerMasksAreReadFromLayerNames) {
    engine::Scene& scene = Load(
        {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"mask", {"Enemy", "Player"}}}}}}});
    const LayerMask& mask = scene.Find("A")->GetComponent<Holder>()->mask;
    // Enemy is layer 3 and Player is layer 1, so the mask is 8 + 2, binary 1010. The order of the
    // names in the file does not matter.
    EXPECT_EQ(mask.bits, 0b1010u);
    // Layers 0 and 2 are valid but unset. Contains also has to answer false for numbers such as -1
    // and 1000, where a plain shift would be undefined in C++, so the range must be checked first.
    for (int layer : {-1, 0, 2, 4, 31, 32, 1000}) EXPECT_FALSE(mask.Contains(layer)) << layer;
    EXPECT_TRUE(mask.Contains(1));
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_EQ(assets.Get<GunData>("Data/Pistol")->hits.bits, 0b1000u) << "data assets too";
}

// The objects are a vector so that a case with a single object still becomes a list when passed to
// Scene.
struct BadCase {
    const char* label;
    std::vector<json> objects;
    const char* expect;  // a piece the message must hold
};

TEST_F(Loading, BrokenFilesFailWithFileAndPlace) {
    // An expected place reads as an index followed by the object's path in brackets: "objects[0]
    // (A).children[0] (A/B)" is the first child of the first object. These scenes have no
    // Installer, so a case with a Holder also requires its error to be reported before
    // collaborators are looked up; otherwise the message would be about the missing Clock.
    const std::vector<BadCase> cases = {
        {"unknown type",
         {{{"name", "A"}, {"components", {{{"type", "Nope"}}}}}},
         "objects[0] (A).components[0]: unknown component type 'Nope'"},
        {"unknown field",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"speed!", 1}}}}}},
         "field 'speed!': unknown field"},
        {"wrong kind",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"count", "three"}}}}}},
         "field 'count': expected a whole number"},
        {"broken object reference",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"target", "A/Missing"}}}}}},
         "field 'target': no object at 'A/Missing'"},
        {"broken asset reference",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"gun", "Data/Missing"}}}}}},
         "field 'gun'"},
        {"asset of the wrong type",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"gun", "Data/Bullets"}}}}}},
         "not an asset of the expected type"},
        {"asset that names itself",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"gun", "Data/Loop"}}}}}},
         "refers to itself"},
        {"missing template",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"spawn", "Templates/None"}}}}}},
         "Templates/None"},
        {"bad event operation",
         {{{"name", "A"},
           {"components",
            {{{"type", "Holder"},
              {"onFire",
               {{{"target", "A"}, {"component", "Holder"}, {"operation", "Explode"}}}}}}}}},
         "no operation 'Explode'"},
        {"list element of the wrong kind",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"steps", {1, 2, "x"}}}}}}},
         "objects[0] (A).components[0] Holder: field 'steps[2]': expected a whole number"},
        {"nested record field of the wrong kind",
         {{{"name", "A"},
           {"components", {{{"type", "Holder"}, {"stats", {{"hits", 1}, {"best", "x"}}}}}}}},
         "objects[0] (A).components[0] Holder.stats: field 'best': expected a number"},
        {"unknown nested record field",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"stats", {{"hit", 1}}}}}}}},
         "Holder.stats: field 'hit': unknown field"},
        {"transform of the wrong kind",
         {{{"name", "A"}, {"transform", {{"rotation", "left"}}}}},
         "objects[0] (A).transform: field 'rotation': expected [x, y, z]"},
        {"unknown transform member",
         {{{"name", "A"}, {"transform", {{"size", 2}}}}},
         "objects[0] (A).transform: field 'size': unknown field"},
        {"unknown object member", {{{"name", "A"}, {"colour", "red"}}}, "unknown member 'colour'"},
        {"unknown member of a later object",
         {{{"name", "A"}}, {{"name", "B"}, {"colour", "red"}}},
         "bad.json: objects[1]: unknown member 'colour'"},
        {"unknown member of a child",
         {{{"name", "A"}, {"children", {{{"name", "B"}}, {{"colour", "red"}}}}}},
         "bad.json: objects[0] (A).children[1]: unknown member 'colour'"},
        {"unknown type on a child",
         {{{"name", "A"}, {"children", {{{"name", "B"}, {"components", {{{"type", "Nope"}}}}}}}}},
         "bad.json: objects[0] (A).children[0] (A/B).components[0]: unknown component type"},
        {"wrong kind on a grandchild",
         {{{"name", "A"},
           {"children",
            {{{"name", "B"},
              {"children",
               {{{"name", "C"}, {"components", {{{"type", "Holder"}, {"count", "x"}}}}}}}}}}}},
         "bad.json: objects[0] (A).children[0] (A/B).children[0] (A/B/C).components[0] Holder: "
         "field 'count': expected a whole number"},
        {"transform of a child",
         {{{"name", "A"}, {"children", {{{"name", "B"}, {"transform", 3}}}}}},
         "bad.json: objects[0] (A).children[0] (A/B).transform: expected an object"},
        {"name of the wrong kind", {{{"name", true}}}, "'name' must be a string"},
        {"event call with a number for its target",
         {{{"name", "A"},
           {"components",
            {{{"type", "Holder"}, {"onFire", {{{"target", 3}, {"operation", "Add"}}}}}}}}},
         "field 'onFire': expected calls"},
        {"component type of the wrong kind",
         {{{"name", "A"},
           {"components", {{{"type", "Holder"}, {"friend", {{"ref", "A"}, {"component", 7}}}}}}}},
         "field 'friend': expected a component type name"},
        {"argument of the wrong kind",
         {Calls({Call("Trigger", "Holder", "Add", "five")})},
         "components[0] Holder.onFire[0]: field 'argument': expected a whole number"},
        {"asset argument of the wrong type",
         {{{"name", "G"}, {"components", {{{"type", "Receiver"}}}}},
          Calls({Call("G", "Receiver", "Equip", "Data/Bullets")})},
         "field 'argument': 'Data/Bullets' is not an asset of the expected type"},
        {"object argument that names nothing",
         {{{"name", "G"}, {"components", {{{"type", "Receiver"}}}}},
          Calls({Call("G", "Receiver", "Follow", "Nowhere")})},
         "field 'argument': no object at 'Nowhere'"},
        {"operation without its argument",
         {Calls({Call("Trigger", "Holder", "Add")})},
         "Add needs an argument"},
        {"argument to an operation that takes none",
         {Calls({Call("Trigger", "Holder", "Fire", 1)})},
         "Fire takes no argument"},
        {"call to a component the target lacks",
         {Calls({Call("Trigger", "Shop", "PerformAction")})},
         "'Trigger' has no component Shop"},
        {"a base class placed on an object",
         {{{"name", "A"}, {"components", {{{"type", "Actionable"}}}}}},
         "'Actionable' names a base class"},
        {"override of an unknown field",
         {{{"name", "A"},
           {"template", "Templates/Crate"},
           {"overrides",
            {{{"child", "Lid"}, {"component", "Holder"}, {"fields", {{"speed!", 1}}}}}}}},
         "objects[0] (A).overrides[0] (A/Lid) Holder: field 'speed!': unknown field"},
        {"override of a value of the wrong kind",
         {{{"name", "A"},
           {"template", "Templates/Crate"},
           {"overrides", {{{"component", "Holder"}, {"fields", {{"count", "many"}}}}}}}},
         "overrides[0] (A) Holder: field 'count': expected a whole number"},
        {"override of an unknown child",
         {{{"name", "A"},
           {"template", "Templates/Crate"},
           {"overrides",
            {{{"child", "Hinge"}, {"component", "Holder"}, {"fields", json::object()}}}}}},
         "objects[0] (A).overrides[0] (A/Hinge): the copy has no object 'Hinge'"},
        {"override of a component the copy lacks",
         {{{"name", "A"},
           {"template", "Templates/Crate"},
           {"overrides", {{{"component", "Receiver"}, {"fields", json::object()}}}}}},
         "overrides[0] (A): no component Receiver to override"},
        {"overrides outside a template copy",
         {{{"name", "A"}, {"overrides", json::array()}}},
         "only a copy of a template has overrides"},
        {"unknown layer in a mask",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"mask", {"Player", "Ghost"}}}}}}},
         "field 'mask': no layer 'Ghost'"},
        {"nested record field",
         {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"stats", {{"hits", 1.5}}}}}}}},
         "field 'hits': expected a whole number"},
    };
    for (auto& c : cases) {
        std::string msg = LoadError(Scene(c.objects));
        // Checked apart from the expected piece because many of the pieces leave out the file
        // name.
        EXPECT_NE(msg.find("bad.json"), std::string::npos) << c.label << ": " << msg;
        EXPECT_NE(msg.find(c.expect), std::string::npos) << c.label << ": " << msg;
        // "Bad" is the scene name LoadError uses for every case, so a scene left over from one
        // case would still be there during the next.
        EXPECT_EQ(runtime.FindScene("Bad"), nullptr)
            << c.label << ": a failed load leaves nothing behind";
    }
}

TEST_F(Loading, AComponentThatCannotBeGivenItsCollaboratorsFailsNamingIt) {
    // No installer: nothing provides the clock the holder's Construct asks for.
    std::string msg = LoadError(
        Scene({{{"name", "A"},
                {"children", {{{"name", "B"}, {"components", {{{"type", "Holder"}}}}}}}}}));
    // The pieces cover the file, the object's path, the component and the missing type. The last
    // one depends on how the compiler's type names are spelled, here in the style of GCC and
    // Clang.
    for (const char* piece : {"bad.json", "A/B", "Holder", "(anonymous namespace)::Clock"})
        EXPECT_NE(msg.find(piece), std::string::npos) << piece << " in: " << msg;
    EXPECT_TRUE(runtime.scenes().empty());

    // A copy made into a scene that has no scope to fill it from.
    engine::Scene& bare = runtime.CreateScene("Bare");
    try {
        loader.Instantiate(TemplateRef{"Templates/Crate"}, bare, nullptr);
        ADD_FAILURE() << "a copy was made without its collaborators";
    } catch (const ContentError& e) {
        std::string what = e.what();
        // The error must name the template's own file, since no scene file is involved in this
        // copy.
        EXPECT_NE(what.find("Crate.json"), std::string::npos) << what;
        EXPECT_NE(what.find("Holder"), std::string::npos) << what;
    }
    // The bare scene itself stays, because the test created it; only the failed copy must be gone.
    EXPECT_TRUE(bare.roots().empty());
}

// A copy whose file turns out bad part-way (a child's component without its type) is taken
// back whole: nothing of it stays at the scene's roots or under the parent it was to join.
TEST_F(Loading, ACopyThatFailsPartWayLeavesNothingBehind) {
    engine::Scene& scene = Load(json::array({{{"name", "Shelf"}}}));
    GameObject* shelf = scene.Find("Shelf");
    ASSERT_NE(shelf, nullptr);
    // Taken as a baseline because Load adds the Context object next to Shelf. The count must be
    // read before the first failed copy.
    const size_t roots = scene.roots().size();
    // The first pass would add the copy at the scene's roots, the second under Shelf. The cast is
    // needed because a brace list of nullptr and a GameObject* has no common type to deduce.
    for (GameObject* parent : {static_cast<GameObject*>(nullptr), shelf}) {
        try {
            loader.Instantiate(TemplateRef{"Templates/BrokenLid"}, scene, parent);
            ADD_FAILURE() << "a copy with a broken child was made";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(
                          "BrokenLid.json: template (Crate).children[0] (Crate/Lid).components[0]: "
                          "a component needs a \"type\""),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(scene.roots().size(), roots);
    EXPECT_EQ(shelf->childCount(), 0);
}

TEST_F(Loading, ANumberTooLargeForAnyTypeIsAContentError) {
    // The process id keeps test runs going on at the same time from sharing a folder.
    auto dir =
        std::filesystem::temp_directory_path() / ("siege-huge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Data");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before Load opens it. 1E99999 is valid JSON syntax but far above the largest double,
    // about 1.8E308. The JSON library reports that as a range error, not a syntax error, so it has
    // to be turned into a ContentError separately.
    std::ofstream(dir / "Data" / "Huge.json") << "{\"type\": \"AmmoData\", \"speed\": 1E99999}";
    // A database of its own over the temporary folder. AmmoData is the only type it needs, and as
    // that has no mask, no layer names are set.
    AssetDatabase local(dir);
    local.RegisterType<AmmoData>("AmmoData");
    try {
        local.Load("Data/Huge");
        ADD_FAILURE() << "a file with an impossible number loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Huge.json"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

// Scenes, templates and data assets nested too deep are malformed files, whichever reaches
// the deep part first.
TEST_F(Loading, FilesNestedTooDeepAreNotValidJson) {
    const auto root = ::test::FolderForThisTest("content");
    for (const char* folder : {"Scenes", "Templates", "Data"})
        std::filesystem::create_directories(root / folder);
    auto write = [&](const char* path, const std::string& text) {
        std::ofstream(root / path, std::ios::binary) << text;
    };
    // Builds a shallow, well-formed scene with one Holder and a single string field. For "gun" and
    // "Data/Deep" the component reads {"type":"Holder","gun":"Data/Deep"}, so only the file it
    // refers to is too deep.
    auto holderWith = [](const char* field, const char* value) {
        return std::string(R"({"objects":[{"name":"A","components":[{"type":"Holder",")") + field +
               R"(":")" + value + R"("}]}]})";
    };
    write("Scenes/Deep.json", R"({"objects":)" + ::test::NestedArrays() + "}");
    // Here the depth comes from "children", the key templates really use for nesting, so the shape
    // is plausible and only its depth is wrong.
    write("Templates/Deep.json", ::test::NestedObjects(::test::kHostileDepth, "children"));
    write("Data/Deep.json", R"({"type":"GunData","range":)" + ::test::NestedArrays() + "}");
    write("Scenes/SpawnsDeep.json", holderWith("spawn", "Templates/Deep"));
    write("Scenes/ArmedDeep.json", holderWith("gun", "Data/Deep"));
    // A second host is needed because the fixture's host reads from the fixture folder and not
    // from this one.
    engine::host::FrameHost local(LoaderOver(root));
    RegisterTestTypes(local);

    // Pairs each scene with the file that must be blamed. For SpawnsDeep and ArmedDeep that is the
    // template or data file, not the scene that led to it.
    const std::pair<const char*, const char*> cases[] = {
        {"Deep", "Scenes/Deep.json"},
        {"SpawnsDeep", "Templates/Deep.json"},
        {"ArmedDeep", "Data/Deep.json"},
    };
    for (const auto& [scene, badFile] : cases) {
        SCOPED_TRACE(scene);
        try {
            local.scenes().LoadScene(scene, nullptr);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            // The output on failure is cut to 300 characters in case the message is very long.
            EXPECT_NE(message.find(std::string(badFile) + ": not valid JSON"), std::string::npos)
                << message.substr(0, 300);
        }
        // Checked after each case, since they share one host and a scene left behind would carry
        // over to the next.
        EXPECT_TRUE(local.runtime().scenes().empty());
    }
    std::filesystem::remove_all(root);
}

TEST_F(Loading, AFailedLoadRunsNoHooks) {
    // The probe would record a creation hook if the half-built scene were ever woken.
    registry.Register<test::Probe>("Probe");
    // Probe comes before the unknown type, so a valid component precedes the failure. With the
    // order reversed, the load could stop before it ever got to Probe, and the test would show
    // less.
    json file = Scene({{{"name", "A"}, {"components", {{{"type", "Probe"}}, {{"type", "Nope"}}}}}});
    EXPECT_THROW(loader.LoadSceneFromJson(file, "Bad", "bad.json", nullptr), ContentError);
    EXPECT_TRUE(runtime.scenes().empty());
}

}  // namespace
