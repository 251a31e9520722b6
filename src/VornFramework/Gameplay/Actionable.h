#pragma once
// A paid action behind a button: a level-up, the road's purchase, the wall's repair.
#include "engine/core/Component.h"

namespace VornFramework::Gameplay {

class Actionable : public engine::Component {
public:
    /// Performs the action and pays for it; false when it was refused (too little money,
    /// nothing left to buy) and nothing changed.
    virtual bool PerformAction() = 0;
};

}  // namespace VornFramework::Gameplay
