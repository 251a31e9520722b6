#include "VornFramework/Controllers/Gameplay/GameView/GameplayGameViewResourceItemController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VornFramework::Controllers::Gameplay::GameView {

void GameplayGameViewResourceItemController::Fields(engine::content::FieldVisitor& v) {
    v.Field("icon", icon);
    v.Field("amountLabel", amountLabel);
}

void GameplayGameViewResourceItemController::SetCount(int count) {
    if (amountLabel)
        amountLabel->SetText(std::to_string(count));
}

// By the object's own flag: the bar updates its items while the screen is being switched on,
// when the hierarchy flag of an item below it is not brought up to date yet.
void GameplayGameViewResourceItemController::EnsureVisible() {
    if (!gameObject().activeSelf())
        gameObject().SetActive(true);
}

void GameplayGameViewResourceItemController::EnsureHidden() {
    if (gameObject().activeSelf())
        gameObject().SetActive(false);
}

}  // namespace VornFramework::Controllers::Gameplay::GameView
