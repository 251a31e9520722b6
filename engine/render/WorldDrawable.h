#pragma once
// The base of components drawn in the world: a sorting layer by name and an order within
// it; ties go by height, lower y in front.
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace engine::render {

class WorldDrawable : public Component, public Drawable {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Reads the two sorting fields; subclasses call it from their own Fields.
    void SortingFields(content::FieldVisitor& v) {
        v.Field("sortingLayer", sortingLayer);
        v.Field("sortingOrder", sortingOrder);
    }

    const std::string& sortingLayerName() const override { return sortingLayer; }
    int sortingOrderValue() const override { return sortingOrder; }
    float sortingHeight() const override;
};

}  // namespace engine::render
