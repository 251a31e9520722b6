#pragma once
// The wall's health and its repairs. Every attack takes health off (with no lower bound);
// at 0 or below the player is marked dead, which ends the game. A repair brings the wall back
// to full health for the current repair cost in one resource kind, and every repair costs 10
// more than the one before. A wall at full health is not repaired: nothing is paid for nothing.
// Health and cost show on two labels and a health bar.
#include "VornFramework/Gameplay/Actionable.h"
#include "engine/content/FieldVisitor.h"

namespace engine {
class RunSummary;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace VornFramework::Data {
class ResourceData;
}
namespace VornFramework::Managers::Gameplay {
class PlayerManager;
class ResourcesManager;
}  // namespace VornFramework::Managers::Gameplay

class WallManager : public VornFramework::Gameplay::Actionable {
public:
    /// Editor: the kind repairs are paid in.
    VornFramework::Data::ResourceData* resource = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the wallet, the player's manager (for the dead flag) and the run
    /// summary, which shows the wall's health, its full health and the repairs paid for.
    void Construct(VornFramework::Managers::Gameplay::ResourcesManager& resourceManager,
                   VornFramework::Managers::Gameplay::PlayerManager& playerManager,
                   engine::RunSummary& runSummary);

    /// An attack of `damage` points.
    void DealDamage(int damage);
    /// Repairs to full health and pays the current cost; false, with nothing changed, when
    /// the wall is at full health or the wallet holds too little.
    bool RepairWall();
    bool PerformAction() override { return RepairWall(); }
    /// Brings the wall back to full health at no cost and leaves the repair cost as it is:
    /// what a level-up of the wall gives besides its picture.
    void RestoreFullHealth();

    int currentWallHealth() const { return _currentWallHealth; }
    int currentRepairCost() const { return _currentRepairCost; }
    /// The health a repair or a new level brings the wall back to.
    int fullWallHealth() const { return _startWallHealth; }

protected:
    void OnCreate() override;

private:
    void RefreshLabels();
    void ShowHealth();

    engine::ui::Image* _wallHealthBar = nullptr;
    int _startRepairCost = 0;
    int _startWallHealth = 1;
    engine::ui::Text* _repairCostLabel = nullptr;
    engine::ui::Text* _wallHealthLabel = nullptr;
    int _currentRepairCost = 0;
    int _currentWallHealth = 0;
    int _repairs = 0;
    VornFramework::Managers::Gameplay::ResourcesManager* _resourceManager = nullptr;
    VornFramework::Managers::Gameplay::PlayerManager* _playerManager = nullptr;
    engine::RunSummary* _runSummary = nullptr;
};
