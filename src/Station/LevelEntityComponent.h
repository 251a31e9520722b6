#pragma once
// An object that levels up (the gas station, the wall): its levels are bought in order, each
// paid in one resource kind, each may change the object's picture and set off its events.
// The button that buys the next level shows its cost and is hidden once the last is bought.
#include <optional>
#include <vector>

#include "Station/EntityLevels.h"
#include "VornFramework/Gameplay/Actionable.h"
#include "engine/content/EventList.h"
#include "engine/content/FieldVisitor.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Text;
}
namespace VornFramework::Data {
class ResourceData;
}
namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}

class LevelEntityComponent : public VornFramework::Gameplay::Actionable {
public:
    /// Editor: whether buying a level shows its sprite on `_objectSprite`.
    bool replaceSpriteOnLevelUp = false;
    /// Editor: the kind levels are paid in.
    VornFramework::Data::ResourceData* resourceData = nullptr;
    /// Editor: the level-up button, hidden when the last level is bought.
    engine::GameObject* button = nullptr;
    /// The gameplay scene's wallet, given by the container.
    VornFramework::Managers::Gameplay::ResourcesManager* resourcesManager = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    void Construct(VornFramework::Managers::Gameplay::ResourcesManager& wallet) {
        resourcesManager = &wallet;
    }

    /// Buys the next level: pays its cost (a cost of 0 is free, also in a kind never held),
    /// changes the picture if asked, runs the level's events and then the events of every
    /// level, and moves on. False, with nothing changed, when the wallet holds too little or
    /// every level is bought.
    bool LevelUpEntity();
    bool PerformAction() override { return LevelUpEntity(); }

    /// The index of the next level to buy (the count of levels once all are bought).
    int currentLevel() const { return _currentLevel; }
    int levelCount() const { return static_cast<int>(_level.size()); }
    /// What the next level costs; none once every level is bought.
    std::optional<int> nextLevelCost() const {
        if (_currentLevel >= levelCount())
            return std::nullopt;
        return _level[static_cast<size_t>(_currentLevel)].levelUpCost;
    }

protected:
    void OnCreate() override;

private:
    void ShowNextCost();

    engine::content::EventList _globalLevelUpEvents;
    engine::render::SpriteRenderer* _objectSprite = nullptr;
    std::vector<EntityLevels> _level;
    engine::ui::Text* _costLabel = nullptr;
    int _currentLevel = 0;
};
