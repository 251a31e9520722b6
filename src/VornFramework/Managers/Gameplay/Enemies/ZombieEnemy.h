#pragma once
// A zombie that hits the wall like any other and dies at once when it is tapped.
#include "VornFramework/Managers/Gameplay/Enemies/BaseEnemy.h"
#include "engine/ui/PointerHandlers.h"

namespace VornFramework::Managers::Gameplay {

class ZombieEnemy : public BaseEnemy, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& data) override;
};

}  // namespace VornFramework::Managers::Gameplay
