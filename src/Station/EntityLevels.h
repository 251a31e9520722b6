#pragma once
// One level of an upgradeable object: its price, its picture once bought, and what buying it
// sets off.
#include "engine/content/EventList.h"
#include "engine/content/FieldVisitor.h"
#include "engine/render/Sprite.h"

struct EntityLevels {
    /// Units of the object's resource kind that buying this level costs.
    int levelUpCost = 0;
    /// The object's picture once this level is bought.
    engine::render::Sprite* sprite = nullptr;
    /// Run when this level is bought.
    engine::content::EventList _levelUpEvents;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("levelUpCost", levelUpCost);
        v.Field("sprite", sprite);
        v.Field("_levelUpEvents", _levelUpEvents);
    }
};
