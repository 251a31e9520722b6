#pragma once
// Something drawn over every camera's picture, in screen pixels: screen-space canvases.
// Like world drawables, components take this on as a second base and the renderer finds them.
namespace engine::render {

class Graphics;
class TextRenderer;

struct OverlayContext {
    Graphics& graphics;
    TextRenderer& text;
    int screenWidth = 0;
    int screenHeight = 0;
};

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    /// False to sit this frame out (a canvas that is in world mode, say).
    virtual bool DrawsOnScreen() const { return true; }
    /// Overlays with a higher order are drawn later (on top).
    virtual int overlayOrder() const = 0;
    /// Called once per drawn frame, after all cameras.
    virtual void DrawOverlay(OverlayContext& context) = 0;
};

}  // namespace engine::render
