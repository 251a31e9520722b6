/*
 * Gives the restart button its click through BindRestart and takes it away when the view hides, so
 * the binding has to be made anew for each display.
 */
#include "VornFramework/Controllers/Gameplay/GameplayLostViewController.h"

#include "VornFramework/Controllers/Gameplay/ButtonBinding.h"

namespace VornFramework::Controllers::Gameplay {

void GameplayLostViewController::Fields(engine::content::FieldVisitor& v) {
    UIView::Fields(v);
    v.Field("restartButton", restartButton);
}

void GameplayLostViewController::BindRestart(std::function<void()> onRestart) {
    RebindClick(restartButton, std::move(onRestart));
}

void GameplayLostViewController::BeforeHide() {
    UnbindClick(restartButton);
}

}  // namespace VornFramework::Controllers::Gameplay
