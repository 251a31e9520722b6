#include "VornFramework/Managers/Gameplay/Enemies/ZombieEnemy.h"

namespace VornFramework::Managers::Gameplay {

void ZombieEnemy::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
    Die();
}

}  // namespace VornFramework::Managers::Gameplay
