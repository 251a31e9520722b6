/*
 * Holds one color per control state and a multiplier as plain data, and hands them to a field
 * visitor by name; by default the pressed color is darker and the disabled one also half
 * transparent.
 */
#pragma once
// The tints a control gives its graphic in each state.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;

    void Fields(content::FieldVisitor& v) {
        v.Field("normalColor", normalColor);
        v.Field("highlightedColor", highlightedColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
        v.Field("colorMultiplier", colorMultiplier);
    }
};

}  // namespace engine::ui
