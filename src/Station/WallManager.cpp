#include "Station/WallManager.h"

#include <fmt/format.h>

#include <string>

#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/PlayerManager.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/core/RunSummary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kRepairCostRise = 10;
constexpr const char* kHealthFormat = "{0} / {1} HP";
}  // namespace

void WallManager::Fields(engine::content::FieldVisitor& v) {
    v.Field("_wallHealthBar", _wallHealthBar);
    v.Field("_startRepairCost", _startRepairCost);
    v.Field("_startWallHealth", _startWallHealth);
    v.Field("_repairCostLabel", _repairCostLabel);
    v.Field("_wallHealthLabel", _wallHealthLabel);
    v.Field("resource", resource);
}

void WallManager::Construct(VornFramework::Managers::Gameplay::ResourcesManager& resourceManager,
                            VornFramework::Managers::Gameplay::PlayerManager& playerManager,
                            engine::RunSummary& runSummary) {
    _resourceManager = &resourceManager;
    _playerManager = &playerManager;
    _runSummary = &runSummary;
}

void WallManager::OnCreate() {
    _currentRepairCost = _startRepairCost;
    _currentWallHealth = _startWallHealth;
    if (_wallHealthBar)
        _wallHealthBar->SetFillAmount(1);
    _runSummary->Set("wall_repairs", _repairs);
    RefreshLabels();
}

void WallManager::DealDamage(int damage) {
    _currentWallHealth -= damage;
    ShowHealth();
    if (_currentWallHealth <= 0)
        _playerManager->SetIsDead(true);
}

bool WallManager::RepairWall() {
    if (_currentWallHealth >= _startWallHealth)
        return false;
    if (!_resourceManager->CanAfford(resource, _currentRepairCost))
        return false;
    _currentWallHealth = _startWallHealth;
    _resourceManager->PayResource(resource, _currentRepairCost);
    _currentRepairCost += kRepairCostRise;
    ++_repairs;
    _runSummary->Set("wall_repairs", _repairs);
    RefreshLabels();
    return true;
}

void WallManager::RestoreFullHealth() {
    _currentWallHealth = _startWallHealth;
    ShowHealth();
}

void WallManager::ShowHealth() {
    if (_wallHealthBar && _startWallHealth != 0)
        _wallHealthBar->SetFillAmount(static_cast<float>(_currentWallHealth) /
                                      static_cast<float>(_startWallHealth));
    if (_wallHealthLabel)
        _wallHealthLabel->SetText(
            fmt::format(fmt::runtime(kHealthFormat), _currentWallHealth, _startWallHealth));
    _runSummary->Set("wall_health", _currentWallHealth);
    _runSummary->Set("wall_health_max", _startWallHealth);
}

void WallManager::RefreshLabels() {
    if (_repairCostLabel)
        _repairCostLabel->SetText(std::to_string(_currentRepairCost));
    ShowHealth();
}
