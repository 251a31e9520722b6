#pragma once
// Something drawn in the world (sprites, world labels, particles, world-space canvases): every
// camera draws it, sorted by layer, order and height. Components take this on as a second
// base; the renderer finds the enabled ones through the runtime's lookup by type.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::render {

class Camera;
class Graphics;
class TextRenderer;

struct DrawContext {
    Graphics& graphics;
    TextRenderer& text;
    const Camera& camera;
    /// World coordinates to screen coordinates for this camera.
    Affine2 worldToScreen;
    /// Screen pixels per world unit for this camera.
    float pixelsPerUnit = 1;
};

/// Where a drawable sits in the drawing order of the world.
struct SortKey {
    int layer = 0;     // index of its sorting layer
    int order = 0;     // order within the layer
    float height = 0;  // world y; lower is nearer, so drawn later
};

class Drawable {
public:
    virtual ~Drawable() = default;
    /// False to sit this frame out (a world-space canvas that is in screen mode, say).
    virtual bool DrawsInWorld() const { return true; }
    virtual const std::string& sortingLayerName() const = 0;
    virtual int sortingOrderValue() const = 0;
    /// The world y used to sort within a layer and order.
    virtual float sortingHeight() const = 0;
    /// Bounds in world units for culling; false when unknown (always drawn).
    virtual bool WorldBounds(Rect& /*out*/) const { return false; }
    /// Called once per camera that draws it, in sorted order.
    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine::render
