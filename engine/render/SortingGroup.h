#pragma once
// Makes an object and everything below it draw as one unit: the whole hierarchy takes one
// place among the other drawables, by the group's sorting layer, order and height (its
// object's world y, lower in front), and its parts are ordered only among themselves (by
// their own layer, order and height). A group inside a group sorts inside its parent.
// A rig's hand therefore never draws over someone standing in front of the rig, and the
// parts of two rigs side by side never interleave.
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::render {

class SortingGroup : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void Fields(content::FieldVisitor& v) {
        v.Field("sortingLayer", sortingLayer);
        v.Field("sortingOrder", sortingOrder);
    }
};

}  // namespace engine::render
