#pragma once
// A runtime with a tween engine and a screen-space canvas (one unit a pixel, no scaler),
// views that record their hooks, and builders for views with fade and slide animations.
#include <string>
#include <vector>

#include "Core/View/UIAnimationSequence.h"
#include "Core/ViewManager/Animations/FadeUIAnimation.h"
#include "Core/ViewManager/Animations/HorizontalSlideUIAnimation.h"
#include "Core/ViewManager/Animations/VerticalSlideUIAnimation.h"
#include "Core/ViewManager/UIView.h"
#include "Core/ViewManager/ViewManager.h"
#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace views {

using namespace engine;
using Core::View::UIAnimationSequence;
using Core::ViewManager::UIView;
using Core::ViewManager::Animations::FadeUIAnimation;
using Core::ViewManager::Animations::HorizontalSlideUIAnimation;
using Core::ViewManager::Animations::VerticalSlideUIAnimation;
using State = UIView::State;

/// Notes "Name.Hook" into a shared journal, with " (inactive)" when the object is off.
class RecordingView : public UIView {
public:
    std::vector<std::string>* journal = nullptr;
    int Count(const std::string& hook) const {
        int n = 0;
        for (auto& h : hooks) n += h == hook;
        return n;
    }
    std::vector<std::string> hooks;

protected:
    void Initialize() override { Note("Initialize"); }
    void BeforeDisplay() override { Note("BeforeDisplay"); }
    void AfterDisplay() override { Note("AfterDisplay"); }
    void BeforeHide() override { Note("BeforeHide"); }
    void AfterHide() override { Note("AfterHide"); }

private:
    void Note(const std::string& hook) {
        hooks.push_back(hook);
        if (journal)
            journal->push_back(gameObject().name() + "." + hook +
                               (gameObject().activeInHierarchy() ? "" : " (inactive)"));
    }
};

// Distinct classes, since a manager tells its views apart by class.
template <int N>
class ViewOf : public RecordingView {};
using MainA = ViewOf<1>;
using MainB = ViewOf<2>;
using PopupP = ViewOf<3>;
using PopupQ = ViewOf<4>;
using Unregistered = ViewOf<9>;

struct ViewWorld {
    explicit ViewWorld(int width = 1080, int height = 1000)
        : host({.systems = engine::host::Systems::Tweens,
                .seed = 7,
                .window = {.width = width, .height = height}}) {}

    // Before the host: views write to it while the runtime tears them down.
    std::vector<std::string> journal;
    engine::host::FrameHost host;
    Runtime& runtime = host.runtime();
    render::Screen& screen = host.screen();
    tween::TweenManager& tweens = host.tweens();
    Scene& scene = runtime.CreateScene("Views");
    GameObject& canvasObject = MakeCanvas();

    /// A rectangle of `size` centred in its parent, at `position` from the centre.
    GameObject& Panel(const std::string& name, GameObject* parent = nullptr, Vec2 size = {400, 200},
                      Vec2 position = {0, 0}) {
        GameObject& o = scene.CreateObject(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<ui::RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return o;
    }

    /// A view of class V on a new panel, set up (Hidden, inactive). With `animated`, a fade
    /// on the view's object and a vertical slide on its child "Body", played by one sequence
    /// for display and hide, or by two when `twoSequences`.
    template <class V>
    V& MakeView(const std::string& name, bool animated, bool twoSequences = false,
                GameObject* parent = nullptr) {
        GameObject& o = Panel(name, parent);
        o.AddComponent<ui::CanvasGroup>();
        if (animated) {
            o.AddComponent<FadeUIAnimation>();
            Panel("Body", &o, {400, 200}, {0, 50}).AddComponent<VerticalSlideUIAnimation>();
        }
        V& view = o.AddComponent<V>();
        view.journal = &journal;
        if (animated) {
            view.displaySequence = &o.AddComponent<UIAnimationSequence>();
            view.hideSequence =
                twoSequences ? &o.AddComponent<UIAnimationSequence>() : view.displaySequence;
        }
        view.Setup();
        journal.clear();
        return view;
    }

    void Run(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) runtime.Step(dt);
    }

    static float Alpha(UIView& view) {
        return view.gameObject().GetComponent<ui::CanvasGroup>()->alpha;
    }
    static Vec2 BodyPosition(UIView& view) {
        return view.gameObject().Find("Body")->GetComponent<ui::RectTransform>()->anchoredPosition;
    }
    std::vector<std::string> TakeJournal() {
        auto out = std::move(journal);
        journal.clear();
        return out;
    }

private:
    GameObject& MakeCanvas() {
        GameObject& o = scene.CreateObject("Canvas");
        o.AddComponent<ui::RectTransform>();
        o.AddComponent<ui::Canvas>();
        return o;
    }
};

inline const char* Name(State s) {
    switch (s) {
        case State::Showing:
            return "Showing";
        case State::Shown:
            return "Shown";
        case State::Hiding:
            return "Hiding";
        case State::Hidden:
            return "Hidden";
    }
    return "?";
}

}  // namespace views
