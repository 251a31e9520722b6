#include "Station/LevelEntityComponent.h"

#include <string>

#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

void LevelEntityComponent::Fields(engine::content::FieldVisitor& v) {
    v.Field("_globalLevelUpEvents", _globalLevelUpEvents);
    v.Field("replaceSpriteOnLevelUp", replaceSpriteOnLevelUp);
    v.Field("_objectSprite", _objectSprite);
    v.Field("_level", _level);
    v.Field("resourceData", resourceData);
    v.Field("button", button);
    v.Field("_costLabel", _costLabel);
}

void LevelEntityComponent::OnCreate() {
    ShowNextCost();
}

bool LevelEntityComponent::LevelUpEntity() {
    if (_currentLevel < 0 || _currentLevel >= levelCount())
        return false;
    EntityLevels& level = _level[static_cast<size_t>(_currentLevel)];
    if (!resourcesManager || !resourcesManager->CanAfford(resourceData, level.levelUpCost))
        return false;
    resourcesManager->PayResource(resourceData, level.levelUpCost);
    if (replaceSpriteOnLevelUp && _objectSprite)
        _objectSprite->sprite = level.sprite;
    level._levelUpEvents.Invoke();
    _globalLevelUpEvents.Invoke();
    ++_currentLevel;
    ShowNextCost();
    return true;
}

void LevelEntityComponent::ShowNextCost() {
    if (_currentLevel >= levelCount()) {
        if (button)
            button->SetActive(false);
        return;
    }
    if (_costLabel)
        _costLabel->SetText(std::to_string(_level[static_cast<size_t>(_currentLevel)].levelUpCost));
}
