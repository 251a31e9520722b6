#pragma once
// One item of the resource bar: a kind's icon and the amount held. The bar switches the item
// on once the wallet holds the kind.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace VornFramework::Controllers::Gameplay::GameView {

class GameplayGameViewResourceItemController : public engine::Component {
public:
    /// Editor: the kind's icon; code leaves it as it is.
    engine::ui::Image* icon = nullptr;
    /// Editor: the label that shows the amount.
    engine::ui::Text* amountLabel = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Shows `count` in plain decimal digits.
    void SetCount(int count);
    /// Switches the item's object on unless it is on already.
    void EnsureVisible();
    /// Switches the item's object off if it is on.
    void EnsureHidden();
};

}  // namespace VornFramework::Controllers::Gameplay::GameView
