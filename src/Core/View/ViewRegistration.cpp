/*
 * Ties view, view manager and view animation classes to the names that content files use for them,
 * by filling the registry the caller passes in. The names are plain strings: renaming a class
 * leaves them as they are, and changing one cuts off content that still uses the old name.
 */
#include "Core/View/ViewRegistration.h"

#include "Core/View/Sandbox/SandboxMainView.h"
#include "Core/View/Sandbox/SandboxPopupView.h"
#include "Core/View/Sandbox/SandboxSecondView.h"
#include "Core/View/Sandbox/ViewSwitchButton.h"
#include "Core/View/UIAnimationSequence.h"
#include "Core/ViewManager/Animations/FadeUIAnimation.h"
#include "Core/ViewManager/Animations/HorizontalSlideUIAnimation.h"
#include "Core/ViewManager/Animations/VerticalSlideUIAnimation.h"
#include "Core/ViewManager/ViewManager.h"
#include "VornFramework/Managers/GameplayViewManager.h"
#include "VornFramework/Managers/LobbyViewManager.h"

void RegisterViewComponents(engine::content::ComponentRegistry& registry) {
    using namespace Core::ViewManager;

    // The directive above brings in the namespace's members, so ViewManager here means the class,
    // not the namespace.
    registry.Register<ViewManager>("ViewManager");
    registry.Register<VornFramework::Managers::GameplayViewManager>("GameplayViewManager");
    registry.Register<VornFramework::Managers::LobbyViewManager>("LobbyViewManager");

    registry.Register<Core::View::UIAnimationSequence>("UIAnimationSequence");
    registry.Register<Animations::FadeUIAnimation>("FadeUIAnimation");
    registry.Register<Animations::HorizontalSlideUIAnimation>("HorizontalSlideUIAnimation");
    registry.Register<Animations::VerticalSlideUIAnimation>("VerticalSlideUIAnimation");

    using namespace Core::View::Sandbox;
    registry.Register<SandboxMainView>("SandboxMainView");
    registry.Register<SandboxSecondView>("SandboxSecondView");
    registry.Register<SandboxPopupView>("SandboxPopupView");
    // Op also exposes the method by name, so it can run without a click.
    registry.Register<ViewSwitchButton>("ViewSwitchButton").Op("Switch", &ViewSwitchButton::Switch);
}
