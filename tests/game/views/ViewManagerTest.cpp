// The view manager: set-up of every view below it, one main view at a time with pop-ups
// on top, switching by class, drawing order, and hiding everything when it is disabled.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "support/RowName.h"
#include "tests/game/views/ViewWorld.h"

using namespace views;
using Core::ViewManager::ViewManager;

namespace {

// A manager object "Views" under the canvas with the main views A and B and the pop-ups P
// and Q below it, built held and released the way a scene load does it.
struct ManagerWorld : ViewWorld {
    // These members are initialised in the order they stand in: the manager and the views need
    // `root`, and Add() needs the scene and journal of ViewWorld, which is built first. Keep
    // `root` at the top.
    GameObject& root = scene.CreateHeldObject("Views", &canvasObject);
    ViewManager& manager = root.AddComponent<ViewManager>();
    MainA& a = Add<MainA>("A", false, &root);
    MainB& b = Add<MainB>("B", false, &root);
    PopupP& p = Add<PopupP>("P", true, &root);
    PopupQ& q = Add<PopupQ>("Q", true, &root);

    // A call of its own, so that a test can add or reorder views before the manager sets them up.
    void Release() { scene.Release(root); }

    // Adds a view without sequences and does not call Setup(), unlike MakeView(): the set-up is
    // left to the manager. With no sequence to wait for, a switch of such a view is complete when
    // the call returns, even an animated one.
    template <class V>
    V& Add(const std::string& name, bool popup, GameObject* parent) {
        GameObject& o = scene.CreateObject(name, parent);
        o.AddComponent<ui::RectTransform>().sizeDelta = {400, 200};
        V& v = o.AddComponent<V>();
        v.isPopup = popup;
        v.journal = &journal;
        return v;
    }

    // "A:Shown B:Hidden P:Shown Q:Hidden"
    std::string States() const {
        std::ostringstream out;
        out << "A:" << Name(a.state()) << " B:" << Name(b.state()) << " P:" << Name(p.state())
            << " Q:" << Name(q.state());
        return out.str();
    }
};

// Releasing the held root is what triggers the set-up, so the objects are arranged first and the
// results read afterwards.
TEST(ViewManager, SetsUpEveryViewBelowItHiddenInHierarchyOrder) {
    ManagerWorld w;
    // A view below an inactive branch is found too.
    GameObject& shelf = w.scene.CreateObject("Shelf", &w.root);
    shelf.SetActive(false);
    auto& nested = w.Add<Unregistered>("Nested", false, &shelf);
    // Starts after the building and before the release, so that it holds the lines of the set-up.
    log::Capture capture;
    w.Release();

    // Keeps the set-up lines only, in the order they were logged; other lines do not matter here.
    // Nested comes last because its branch was created after Q.
    std::vector<std::string> setups;
    for (auto& text : capture.Texts())
        if (text.find("Setting up view") != std::string::npos)
            setups.push_back(text);
    EXPECT_EQ(setups, (std::vector<std::string>{
                          "[Views] Setting up view A...", "[Views] Setting up view B...",
                          "[Views] Setting up view P...", "[Views] Setting up view Q...",
                          "[Views] Setting up view Nested..."}));
    // The views are of different classes, so they are gathered through their common base. A count
    // of 1 for Initialize shows that none was set up twice.
    for (RecordingView* v : std::vector<RecordingView*>{&w.a, &w.b, &w.p, &w.q, &nested}) {
        EXPECT_EQ(v->state(), State::Hidden) << v->gameObject().name();
        EXPECT_FALSE(v->gameObject().activeSelf()) << v->gameObject().name();
        EXPECT_EQ(v->Count("Initialize"), 1) << v->gameObject().name();
    }
    EXPECT_EQ(w.manager.GetView<MainA>(), &w.a);
    EXPECT_EQ(w.manager.GetView<PopupQ>(), &w.q);
    // A class without a view gives null, not an error.
    EXPECT_EQ(w.manager.GetView<ViewOf<42>>(), nullptr);
    // A base class is not the exact class of any view.
    EXPECT_EQ(w.manager.GetView<RecordingView>(), nullptr);
}

// The order of the siblings decides which views get set up: those before the duplicate are, while
// the duplicate and those after it stay as they were built.
TEST(ViewManager, ASecondViewOfARegisteredClassStopsTheSetUpThere) {
    ManagerWorld w;
    auto& twin = w.Add<MainA>("A twin", false, &w.root);
    // The order becomes A, A twin, B, P, Q, which leaves three views behind the duplicate to show
    // that the set-up stopped.
    twin.gameObject().SetSiblingIndex(1);  // right after A
    log::Capture capture;
    w.Release();

    // Counts by level and name, since other lines may be logged as well.
    size_t errors = 0;
    for (auto& line : capture.Lines())
        if (line.level == LogLevel::Error && line.text.find("A twin") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(w.a.Count("Initialize"), 1);
    EXPECT_FALSE(w.a.gameObject().activeSelf());
    // Never set up means no Initialize and an object that is still switched on, as set-up is what
    // hides it.
    for (RecordingView* v : std::vector<RecordingView*>{&twin, &w.b, &w.p, &w.q}) {
        EXPECT_EQ(v->Count("Initialize"), 0) << v->gameObject().name();
        EXPECT_TRUE(v->gameObject().activeSelf()) << v->gameObject().name();
    }
    // The first view keeps the class; B was never reached, so its class is unknown to the manager.
    EXPECT_EQ(w.manager.GetView<MainA>(), &w.a);
    EXPECT_EQ(w.manager.GetView<MainB>(), nullptr);
}

// Switch scripts: "+A" switches A in, "-P" switches P out.
struct SwitchScript {
    const char* name;
    std::vector<std::string> steps;
    // In the format of ManagerWorld::States().
    const char* states;
    // One digit a view: "0012" means P was displayed once and Q twice.
    const char* displays;  // BeforeDisplay counts of A B P Q
    const char* hides;     // BeforeHide counts of A B P Q
    // The name of the view's object, or "-" when no main view is in.
    const char* visibleMain;
    // Object names run together in the order the manager lists them; empty when there are none.
    const char* visiblePopups;
};

void PrintTo(const SwitchScript& row, std::ostream* out) {
    *out << row.name;
}

// "TheVisibleMainViewAgain_Instantly"
std::string NameOf(const std::tuple<SwitchScript, bool>& row) {
    // The suffix keeps the two runs of one script apart, as test names within a suite must differ.
    return std::string(std::get<0>(row).name) + (std::get<1>(row) ? "_Instantly" : "_Animated");
}

class ViewSwitching : public testing::TestWithParam<std::tuple<SwitchScript, bool>> {};

// Plays the steps through the manager, then compares final states, hook counts and what the
// manager reports as visible. The expectations are the same for both values of `instantly`,
// because these views have no sequences.
TEST_P(ViewSwitching, FollowsTheScript) {
    const SwitchScript& row = std::get<0>(GetParam());
    // A plain variable, not a structured binding: clang 14 cannot capture those in a lambda.
    const bool instantly = std::get<1>(GetParam());
    ManagerWorld w;
    w.Release();
    for (const std::string& step : row.steps) {
        // Anything but '+' as the first character switches out.
        bool in = step[0] == '+';
        // The class is a template argument, but the script names it by a letter at run time. The
        // lambda takes the class as an explicit template parameter, and the switch below picks it.
        auto apply = [&]<class V>() {
            in ? w.manager.SwitchInView<V>(instantly) : w.manager.SwitchOutView<V>(instantly);
        };
        // A view added to the scripts needs its own case here, since a letter without one does
        // nothing. The odd call syntax is needed because there is no argument to deduce the class
        // from.
        switch (step[1]) {
            case 'A':
                apply.operator()<MainA>();
                break;
            case 'B':
                apply.operator()<MainB>();
                break;
            case 'P':
                apply.operator()<PopupP>();
                break;
            case 'Q':
                apply.operator()<PopupQ>();
                break;
        }
    }
    EXPECT_EQ(w.States(), row.states);
    // Works only while each count stays below ten, so that every view keeps one digit.
    auto counts = [&](const char* hook) {
        std::string out;
        for (RecordingView* v : std::vector<RecordingView*>{&w.a, &w.b, &w.p, &w.q})
            out += std::to_string(v->Count(hook));
        return out;
    };
    EXPECT_EQ(counts("BeforeDisplay"), row.displays);
    EXPECT_EQ(counts("BeforeHide"), row.hides);
    // Null when no main view is in, which the next line turns into "-".
    UIView* main = w.manager.visibleView();
    EXPECT_EQ(main ? main->gameObject().name() : "-", row.visibleMain);
    std::string popups;
    for (UIView* v : w.manager.visiblePopups()) popups += v->gameObject().name();
    EXPECT_EQ(popups, row.visiblePopups);
}

// Six scripts, each run animated and instantly, make twelve tests. Traced for
// OnePopupOutOthersStay: Q in, P in, Q out, Q in gives Q two displays and one hide, so "0012" and
// "0001". In AMainViewReplacesAnotherAndPopupsStay the last step, B in, hides A without being told
// to, hence "1000", and leaves P and Q alone.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ViewSwitching,
    testing::Combine(testing::Values(SwitchScript{"TheVisibleMainViewAgain",
                                                  {"+A", "+A"},
                                                  "A:Shown B:Hidden P:Hidden Q:Hidden",
                                                  "1000",
                                                  "0000",
                                                  "A",
                                                  ""},
                                     SwitchScript{"AVisiblePopupAgain",
                                                  {"+P", "+P"},
                                                  "A:Hidden B:Hidden P:Shown Q:Hidden",
                                                  "0010",
                                                  "0000",
                                                  "-",
                                                  "P"},
                                     SwitchScript{"AMainViewReplacesAnotherAndPopupsStay",
                                                  {"+A", "+P", "+Q", "+B"},
                                                  "A:Hidden B:Shown P:Shown Q:Shown",
                                                  "1111",
                                                  "1000",
                                                  "B",
                                                  "PQ"},
                                     SwitchScript{"OutWhatIsNotIn",
                                                  {"+A", "-B", "-P"},
                                                  "A:Shown B:Hidden P:Hidden Q:Hidden",
                                                  "1000",
                                                  "0000",
                                                  "A",
                                                  ""},
                                     SwitchScript{"OnePopupOutOthersStay",
                                                  {"+Q", "+P", "-Q", "+Q"},
                                                  "A:Hidden B:Hidden P:Shown Q:Shown",
                                                  "0012",
                                                  "0001",
                                                  "-",
                                                  "PQ"},
                                     SwitchScript{"TheMainViewOutAndInAgain",
                                                  {"+A", "-A", "+A", "-B"},
                                                  "A:Shown B:Hidden P:Hidden Q:Hidden",
                                                  "2000",
                                                  "1000",
                                                  "A",
                                                  ""}),
                     testing::Bool()),
    ::test::RowName{});

// Uses MakeView() instead of ManagerWorld, because the overlap of one view hiding while another
// shows exists only when the views have sequences.
TEST(ViewManager, AnimatedSwitchesPutPopupsOnTopAndMainViewsUnderneath) {
    ViewWorld w;
    GameObject& root = w.scene.CreateHeldObject("Views", &w.canvasObject);
    auto& manager = root.AddComponent<ViewManager>();
    auto& a = w.MakeView<MainA>("A", true, false, &root);
    auto& b = w.MakeView<MainB>("B", true, false, &root);
    auto& p = w.MakeView<PopupP>("P", true, false, &root);
    // MakeView() has no parameter for this, so it is set here, before the release lets the manager
    // see the view.
    p.isPopup = true;
    // P starts at the bottom of the drawing order, P, A, B, so finding it last at the end proves
    // that switching moved it.
    p.gameObject().SetSiblingIndex(0);
    w.scene.Release(root);

    manager.SwitchInView<MainA>(false);
    manager.SwitchInView<PopupP>(false);
    w.Run(1.1f);
    ASSERT_EQ(a.state(), State::Shown);
    ASSERT_EQ(p.state(), State::Shown);

    // The old and the new main view animate at the same time: A is still hiding when B starts to
    // show.
    manager.SwitchInView<MainB>(false);
    EXPECT_EQ(a.state(), State::Hiding);
    EXPECT_EQ(b.state(), State::Showing);
    // B's sequence woke with its object, children and their slides included.
    EXPECT_EQ(ViewWorld::BodyPosition(b), (Vec2{0, -600}));
    w.Run(1.1f);
    EXPECT_EQ(a.state(), State::Hidden);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(b.state(), State::Shown);
    EXPECT_EQ(p.state(), State::Shown);
    // Drawn in sibling order: B first (under everything), P last (over everything).
    EXPECT_EQ(b.gameObject().siblingIndex(), 0);
    // The order has gone from P, A, B to B, A, P.
    EXPECT_EQ(p.gameObject().siblingIndex(), root.childCount() - 1);
}

// A request for a class without a view logs one line and leaves the visible view in place, whether
// it asks for in or out.
TEST(ViewManager, UnknownClassesChangeNothing) {
    ManagerWorld w;
    w.Release();
    w.manager.SwitchInView<MainA>(true);
    // Starts after the valid switch, so the two lines counted below belong to the two unknown
    // requests.
    log::Capture capture;
    w.manager.SwitchInView<Unregistered>(true);
    w.manager.SwitchOutView<Unregistered>(true);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(w.States(), "A:Shown B:Hidden P:Hidden Q:Hidden");
    EXPECT_EQ(w.manager.visibleView(), &w.a);
}

TEST(ViewManager, LogLinesNameViewClassesAsTheRegistryKnowsThem) {
    engine::content::ComponentRegistry registry;
    registry.Register<MainA>("MainScreen");
    registry.Register<ViewOf<7>>("ExtrasPopup");  // registered, but no view of it here
    ManagerWorld w;
    // Has to come before the release, since the set-up already logs a class name when it meets the
    // twin.
    w.manager.Construct(registry);
    w.Add<MainA>("A twin", false, &w.root);
    log::Capture capture;
    w.Release();
    // ViewOf<7> has a name in the registry and is logged as ExtrasPopup. ViewOf<42> has none, so
    // its line falls back to the C++ class name.
    w.manager.SwitchInView<ViewOf<7>>(true);
    w.manager.SwitchOutView<ViewOf<42>>(true);
    EXPECT_EQ(capture.Lines().back().text, "[Views] No view of class views::ViewOf<42> to switch");
    EXPECT_TRUE(capture.Contains("[Views] No view of class ExtrasPopup to switch"));
    EXPECT_TRUE(capture.Contains(
        "[Views] Cannot register view A twin: a view of class MainScreen is already registered "
        "(A); the views from here on are not set up"));
}

TEST(ViewManager, DisablingHidesEveryViewAtOnceAndForgetsWhatWasIn) {
    ManagerWorld w;
    w.Release();
    // P goes in before A, the reverse of their registration order, so that the journal below can
    // tell the two orders apart.
    w.manager.SwitchInView<PopupP>(true);
    w.manager.SwitchInView<MainA>(false);
    // Drops the display hooks; what follows is the work of the disabling alone.
    w.journal.clear();
    w.manager.SetEnabled(false);
    EXPECT_EQ(w.States(), "A:Hidden B:Hidden P:Hidden Q:Hidden");
    // B and Q were already hidden, so their hooks do not run again.
    EXPECT_EQ(w.journal, (std::vector<std::string>{"A.BeforeHide", "A.AfterHide", "P.BeforeHide",
                                                   "P.AfterHide"}))
        << "in the order the views were registered, whatever order they came in";
    EXPECT_FALSE(w.a.gameObject().activeSelf());
    EXPECT_FALSE(w.p.gameObject().activeSelf());
    EXPECT_EQ(w.manager.visibleView(), nullptr);

    // Had the manager still counted A and P as in, switching them in again would do nothing, as
    // the scripts above show for repeated steps.
    w.manager.SetEnabled(true);
    w.manager.SwitchInView<MainA>(true);
    w.manager.SwitchInView<PopupP>(true);
    EXPECT_EQ(w.States(), "A:Shown B:Hidden P:Shown Q:Hidden");
}

// The hooks still find their object active: the entries carry no " (inactive)" mark.
TEST(ViewManager, UnloadingTheSceneHidesTheViewsBeforeTheyGo) {
    ManagerWorld w;
    w.Release();
    w.manager.SwitchInView<MainA>(false);
    w.runtime.Step(0.02f);
    w.journal.clear();
    // Only the journal is read after this, as it belongs to the world and not to the scene being
    // unloaded.
    w.runtime.UnloadScene(w.scene);
    EXPECT_EQ(w.journal, (std::vector<std::string>{"A.BeforeHide", "A.AfterHide"}));
}

}  // namespace
