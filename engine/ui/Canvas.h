#pragma once
// The root of a UI tree. A screen-space canvas covers the screen (its size is the screen's
// divided by its scaler's scale) and is drawn over the world; a world-space canvas sits in
// the world like a sprite (health bars above characters, price tags) and is sorted with them.
// Children draw in sibling order, so later siblings are on top; the same order decides
// which element a pointer hits.
#include <optional>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 2 };

class Canvas : public Component, public render::Drawable, public render::ScreenOverlay {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Screen-space canvases with a higher order draw later; world-space ones sort with sprites.
    int sortingOrder = 0;
    std::string sortingLayer = "Default";
    /// The camera that sees a world-space canvas for pointer input; the main camera when null.
    render::Camera* worldCamera = nullptr;

    void Fields(content::FieldVisitor& v);

    /// True when no canvas sits above it; only root canvases draw and take pointer input.
    bool isRootCanvas() const;
    /// Screen pixels per canvas unit (from a CanvasScaler on the same object, else 1).
    float scaleFactor() const;
    /// Fits a screen-space root canvas to the screen; called before layout and drawing.
    void RefreshRoot();
    /// The camera pointer input is seen through: null for screen-space canvases.
    const render::Camera* eventCamera() const;

    /// The topmost element under a screen point that takes pointer input, or null.
    GameObject* Raycast(Vec2 screen);

    // Drawing.
    bool DrawsInWorld() const override;
    const std::string& sortingLayerName() const override { return sortingLayer; }
    int sortingOrderValue() const override { return sortingOrder; }
    float sortingHeight() const override;
    void Draw(render::DrawContext& context) override;
    bool DrawsOnScreen() const override;
    int overlayOrder() const override { return sortingOrder; }
    void DrawOverlay(render::OverlayContext& context) override;

private:
    struct Placement {
        Rect rect;
        Affine2 toScreen;
    };
    static Placement Place(GameObject& object, Rect parentRect, const Affine2& parentToScreen,
                           bool root);
    struct DrawState {
        Affine2 parentToScreen;
        Rect parentRect;
        float alpha = 1;
        std::optional<Rect> clip;
    };
    struct RayState {
        Affine2 parentToScreen;
        Rect parentRect;
        bool blocks = true;
        std::optional<Rect> clip;
    };
    void DrawTree(render::Graphics& graphics, render::TextRenderer& text,
                  const Affine2& worldToScreen);
    void DrawNode(GameObject& object, const DrawState& state, render::Graphics& graphics,
                  render::TextRenderer& text, bool root);
    void RaycastNode(GameObject& object, const RayState& state, Vec2 screen, GameObject*& hit,
                     bool root);
};

}  // namespace engine::ui

template <>
struct engine::content::EnumNames<engine::ui::RenderMode> {
    static constexpr bool defined = true;
    using M = engine::ui::RenderMode;
    static inline const std::vector<std::pair<M, const char*>> names = {
        {M::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {M::WorldSpace, "WorldSpace"}};
};
