#pragma once
// What a UI graphic needs to draw itself during a canvas's draw pass.
#include "engine/core/Transform.h"

namespace engine::render {
class Graphics;
class TextRenderer;
}  // namespace engine::render

namespace engine::ui {

struct UiDrawContext {
    render::Graphics& graphics;
    render::TextRenderer& text;
    /// The element's local space to the screen.
    Affine2 localToScreen;
    /// The product of the canvas groups' alphas above the element.
    float alpha = 1;
};

}  // namespace engine::ui
