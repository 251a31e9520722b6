#pragma once
// The lost screen, a pop-up over the game screen once the wall has fallen: one restart
// button, which the session binds before it shows the screen.
#include <functional>

#include "Core/ViewManager/UIView.h"

namespace engine::ui {
class Button;
}

namespace VornFramework::Controllers::Gameplay {

class GameplayLostViewController : public Core::ViewManager::UIView {
public:
    /// Editor: the restart button.
    engine::ui::Button* restartButton = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Removes every listener of the restart button, then makes a click call `onRestart`.
    void BindRestart(std::function<void()> onRestart);

protected:
    /// Unbinds the restart button.
    void BeforeHide() override;
};

}  // namespace VornFramework::Controllers::Gameplay
