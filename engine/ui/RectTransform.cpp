/*
 * Works out UI rectangles from their anchors and writes the resulting positions to the transforms.
 * RectIn gives the size and PivotPositionIn the place, both from the parent's rectangle, so
 * results flow from the root down. rect() only measures, recomputing the chain at each call, while
 * UpdateLayout also moves the objects. The world and screen queries run UpdateLayout first,
 * because they read transform matrices that field changes alone leave stale.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Fields(content::FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
    v.Field("pivot", pivot);
}

RectTransform* RectTransform::parentRectTransform() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* rt = o->GetComponent<RectTransform>())
            return rt;
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

// For a parent 800 wide, anchors 0 to 1 and a sizeDelta of -20 give a width of 780; with the pivot
// at 0.5, x is -390.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vec2 size{parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    RectTransform* parent = parentRectTransform();
    if (!parent) {
        // A screen-space canvas sizes itself to the screen before anyone measures it.
        if (auto* canvas = gameObject().GetComponent<Canvas>())
            canvas->RefreshRoot();
        return RectIn(Rect{});
    }
    return RectIn(parent->rect());
}

// The reference point lies between the anchors at the pivot's fraction. With anchors 0 to 1 and
// pivot 0.5 in a parent running from -400 to 400 it is 0, and anchoredPosition is added to that.
Vec2 RectTransform::PivotPositionIn(const Rect& p) const {
    Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
           anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return Vec2{p.x + p.width * a.x, p.y + p.height * a.y} + anchoredPosition;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (!parentRectTransform())
        return;
    Vec2 p = PivotPositionIn(parentRect);
    Vec3 local = transform().localPosition();
    // An unchanged position is not written again, and z is carried over because the layout governs
    // x and y alone.
    if (local.x != p.x || local.y != p.y)
        transform().SetLocalPosition({p.x, p.y, local.z});
}

void RectTransform::UpdateLayout() {
    std::vector<RectTransform*> chain;
    for (RectTransform* rt = this; rt; rt = rt->parentRectTransform()) chain.push_back(rt);
    Rect parentRect;
    // The chain was gathered from the child up, so it is walked in reverse to have each parent's
    // rectangle ready before its child needs it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        RectTransform* rt = *it;
        if (it == chain.rbegin()) {
            if (auto* canvas = rt->gameObject().GetComponent<Canvas>())
                canvas->RefreshRoot();
        }
        // The position must be applied before parentRect is replaced by this element's own
        // rectangle for the next one down.
        rt->ApplyLayout(parentRect);
        parentRect = rt->RectIn(parentRect);
    }
}

// Keeps the upper-right corner still: with pivot 0.5, moving the minimum by 10 takes 10 off the
// size and shifts the pivot by 5.
void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vec2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

// The mirror case, holding the lower-left corner: the pivot moves by its own fraction of the
// growth.
void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vec2{offset.x * pivot.x, offset.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // In a parent 800 wide with anchors spanning half of it, a size of 500 leaves a sizeDelta of
    // 100.
    Rect parent = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) {
    UpdateLayout();
    Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.x, r.y, 0});
    corners[1] = t.TransformPoint({r.x, r.yMax(), 0});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = t.TransformPoint({r.xMax(), r.y, 0});
}

Vec3 RectTransform::worldPosition() {
    UpdateLayout();
    return transform().position();
}

Affine2 RectTransform::LocalToScreen(const render::Camera* camera) {
    UpdateLayout();
    // The element's own matrix applies first, then the camera's. With no camera, world units
    // already serve as screen units.
    Affine2 m = transform().WorldMatrix();
    return camera ? camera->WorldToScreenMatrix() * m : m;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, const render::Camera* camera,
                                            Vec2& local) {
    Affine2 m = LocalToScreen(camera);
    // A near-zero determinant, as with a zero scale, has no inverse; `local` is then left
    // untouched.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f)
        return false;
    local = m.Inverse().Apply({screen, 0}).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const render::Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && rect().Contains(local);
}

Vec2 RectTransform::WorldToScreenPoint(const render::Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

}  // namespace engine::ui
