#include "Core/View/UIAnimationSequence.h"

#include "Core/ViewManager/UIAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Core::View {

void UIAnimationSequence::OnCreate() {
    // This object wakes before its children do, so "active" is judged by the objects' own
    // flags between the animation and here: what wakes together with this object counts.
    _animations.clear();
    for (auto* animation : gameObject().GetComponentsInChildren<ViewManager::UIAnimation>(true)) {
        bool active = true;
        for (const engine::GameObject* o = &animation->gameObject(); o != &gameObject();
             o = o->parent())
            active = active && o->activeSelf();
        if (active)
            _animations.emplace_back(animation);
    }
}

void UIAnimationSequence::Show(std::function<void()> onComplete) {
    Play(true, std::move(onComplete));
}

void UIAnimationSequence::Hide(std::function<void()> onComplete) {
    Play(false, std::move(onComplete));
}

void UIAnimationSequence::Play(bool show, std::function<void()> onComplete) {
    _sequence.Kill();
    // Screens animate in every scene, so the tween engine comes with the first one.
    auto& tweens = engine::tween::TweenManager::Of(runtime());
    _sequence = tweens.CreateSequence(&gameObject());
    for (const auto& part : _animations) {
        ViewManager::UIAnimation* animation = part.get();
        if (!animation || animation->gameObject().IsDestroyed())
            continue;
        engine::tween::Tween t = show ? animation->Show() : animation->Hide();
        // An animation with nothing to move gives no tween; the others still play.
        if (t.IsActive())
            _sequence.Insert(0, t);
    }
    if (onComplete)
        _sequence.OnComplete(std::move(onComplete));
    _sequence.SetUnscaled();
    _sequence.Play();
}

void UIAnimationSequence::Complete() {
    if (_sequence.IsActive())
        _sequence.Complete();
}

void UIAnimationSequence::Stop() {
    _sequence.Kill();
    _sequence = {};
}

}  // namespace Core::View
