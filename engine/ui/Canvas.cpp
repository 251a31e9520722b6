/*
 * Fits a root canvas to the screen, then walks its object tree to draw it or to find what lies
 * under a pointer. Both walks use Place for the rectangle and matrix of each object and hand a
 * state (matrix, rectangle, clip, and group alpha or blocking) down by value, so a change made for
 * one branch never leaks to its siblings. Screen canvases must pass through RefreshRoot before a
 * walk, which DrawOverlay and Raycast see to.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 give
    // x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void Canvas::Fields(content::FieldVisitor& v) {
    v.Field("renderMode", renderMode);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sortingLayer", sortingLayer);
    v.Field("worldCamera", worldCamera);
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself. An ancestor's Canvas counts
    // without a check that it is enabled.
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>())
            return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace)
        return 1;
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled())
        return 1;
    // Kept above zero because RefreshRoot divides the screen size by it.
    return std::max(1e-4f, scaler->ScaleFor(render::Screen::Of(runtime()).size()));
}

void Canvas::RefreshRoot() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas())
        return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt)
        return;
    const render::Screen& screen = render::Screen::Of(runtime());
    float k = scaleFactor();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    // A 1920 x 1080 screen with k = 2 gives a canvas of 960 x 540 units, which the scale of k set
    // below brings back to full screen size.
    rt->sizeDelta = screen.size() / k;
    // Canvas units map onto screen pixels: the centre of the screen, scaled by k.
    Transform& t = transform();
    Vec3 centre{screen.width() / 2.0f, screen.height() / 2.0f, t.position().z};
    if (Transform* parent = t.parent()) {
        Vec3 ps = parent->lossyScale();
        t.SetPosition(centre);
        // Dividing by the parent's scale cancels it out: with k = 2 under a parent scaled by 4,
        // the local scale is 0.5 and the result on screen is 2. A parent scale of 0 can't be
        // divided by, so k is used as it is.
        t.SetLocalScale({ps.x != 0 ? k / ps.x : k, ps.y != 0 ? k / ps.y : k, 1});
        t.SetRotation(0);
    } else {
        t.SetLocalPosition(centre);
        t.SetLocalScale({k, k, 1});
        t.SetLocalEulerAngles({});
    }
}

const render::Camera* Canvas::eventCamera() const {
    // For screen canvases null is the normal answer: their world units are already pixels, so
    // Raycast uses the identity matrix.
    if (renderMode != RenderMode::WorldSpace)
        return nullptr;
    return worldCamera ? worldCamera : render::Camera::Main(runtime());
}

bool Canvas::DrawsInWorld() const {
    return renderMode == RenderMode::WorldSpace && isRootCanvas();
}

bool Canvas::DrawsOnScreen() const {
    return renderMode != RenderMode::WorldSpace && isRootCanvas();
}

float Canvas::sortingHeight() const {
    return transform().position().y;
}

void Canvas::Draw(render::DrawContext& ctx) {
    DrawTree(ctx.graphics, ctx.text, ctx.worldToScreen);
}

void Canvas::DrawOverlay(render::OverlayContext& ctx) {
    // Comes first so that the walk uses the present screen size and scale factor.
    RefreshRoot();
    DrawTree(ctx.graphics, ctx.text, Affine2{});
}

void Canvas::DrawTree(render::Graphics& graphics, render::TextRenderer& text,
                      const Affine2& worldToScreen) {
    DrawState state;
    Transform* parent = transform().parent();
    // Starts from the parent's matrix, not the canvas's own, because Place multiplies in the local
    // matrix of every object, the root included. Using the canvas's own would apply its transform
    // twice.
    state.parentToScreen = parent ? worldToScreen * parent->WorldMatrix() : worldToScreen;
    state.clip = graphics.clip();
    DrawNode(gameObject(), state, graphics, text, true);
    // Nodes leave their own clip set on the graphics, so the caller's is put back.
    graphics.SetClip(state.clip);
}

Canvas::Placement Canvas::Place(GameObject& o, Rect parentRect, const Affine2& parentToScreen,
                                bool root) {
    // Drawing and hit testing walk the tree the same way: lay the rectangle out in its
    // parent's, then carry the screen matrix down.
    Rect r = parentRect;
    if (auto* rt = o.GetComponent<RectTransform>()) {
        // The root has no parent rectangle to be laid out in; its size comes from its own
        // RectTransform. An object without a RectTransform passes its parent's rectangle on
        // unchanged.
        if (!root)
            rt->ApplyLayout(parentRect);
        r = rt->RectIn(root ? Rect{} : parentRect);
    }
    return {r, parentToScreen * o.transform().LocalMatrix()};
}

void Canvas::DrawNode(GameObject& o, const DrawState& in, render::Graphics& graphics,
                      render::TextRenderer& text, bool root) {
    if (!o.activeInHierarchy())
        return;
    DrawState s = in;
    auto [r, toScreen] = Place(o, in.parentRect, in.parentToScreen, root);
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. A group that ignores its
        // parents restarts from 1, which also drops groups listed before it on the same object.
        if (g->enabled())
            s.alpha = (g->ignoreParentGroups ? 1.0f : s.alpha) * std::clamp(g->alpha, 0.0f, 1.0f);
    }
    // Skips the whole subtree, so its children are not laid out in this walk either.
    if (s.alpha <= 0)
        return;
    if (auto* graphic = o.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
        // A sibling's masked children may have left another clip set, so it is compared for each
        // graphic and changed only when it differs.
        if (graphics.clip() != s.clip)
            graphics.SetClip(s.clip);
        UiDrawContext ctx{graphics, text, toScreen, s.alpha};
        graphic->DrawGraphic(ctx, r);
    }
    // Comes after the object's own graphic, so a mask clips its children but not itself. The clip
    // is an upright screen rectangle, so a rotated mask clips to its bounds. Nested masks can only
    // narrow it.
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        Rect bounds = toScreen.Bounds(r);
        s.clip = s.clip ? Intersect(*s.clip, bounds) : bounds;
    }
    s.parentToScreen = toScreen;
    s.parentRect = r;
    for (int i = 0; i < o.childCount(); ++i) DrawNode(o.GetChild(i), s, graphics, text, false);
}

GameObject* Canvas::Raycast(Vec2 screen) {
    if (!IsActiveAndEnabled() || !isRootCanvas())
        return nullptr;
    RefreshRoot();
    const render::Camera* cam = eventCamera();
    // Without a camera there is no way from screen to world, so nothing can be hit.
    if (renderMode == RenderMode::WorldSpace && !cam)
        return nullptr;
    Affine2 worldToScreen = cam ? cam->WorldToScreenMatrix() : Affine2{};
    RayState state;
    Transform* parent = transform().parent();
    state.parentToScreen = parent ? worldToScreen * parent->WorldMatrix() : worldToScreen;
    GameObject* hit = nullptr;
    RaycastNode(gameObject(), state, screen, hit, true);
    return hit;
}

void Canvas::RaycastNode(GameObject& o, const RayState& in, Vec2 screen, GameObject*& hit,
                         bool root) {
    if (!o.activeInHierarchy())
        return;
    RayState s = in;
    auto [r, toScreen] = Place(o, in.parentRect, in.parentToScreen, root);
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        // Ignoring the parents only resets what was inherited; the group's own blocksRaycasts
        // still counts. Alpha plays no part in this walk.
        if (g->enabled())
            s.blocks = (g->ignoreParentGroups ? true : s.blocks) && g->blocksRaycasts;
    }
    // The clip is in screen space like the pointer, so they compare directly. The rectangle is in
    // local space, so the pointer is taken through the inverse matrix below, which makes rotated
    // elements test exactly.
    bool insideClip = !s.clip || s.clip->Contains(screen);
    if (auto* graphic = o.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled() &&
                                                   graphic->raycastTarget && s.blocks &&
                                                   insideClip) {
        float det = toScreen.a * toScreen.d - toScreen.b * toScreen.c;
        // An object scaled to 0 on an axis has determinant 0 and no inverse, so it can't be hit.
        if (std::abs(det) > 1e-12f && r.Contains(toScreen.Inverse().Apply({screen, 0}).xy()))
            hit = &o;  // later in the walk is drawn later, so on top
    }
    // As in DrawNode, the mask comes after the object's own test, so what can be hit matches what
    // is drawn.
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        Rect bounds = toScreen.Bounds(r);
        s.clip = s.clip ? Intersect(*s.clip, bounds) : bounds;
    }
    s.parentToScreen = toScreen;
    s.parentRect = r;
    for (int i = 0; i < o.childCount(); ++i) RaycastNode(o.GetChild(i), s, screen, hit, false);
}

}  // namespace engine::ui
