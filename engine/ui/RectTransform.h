#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle: anchors (fractions of
// the parent's rectangle), a pivot (a fraction of its own), the pivot's position from the
// anchors and the size beyond the anchors' span.
//
// The rectangle owns its object's local x and y: they are worked out from these fields
// whenever the layout is needed (drawing, pointer tests, position queries), so moving a UI
// element means changing `anchoredPosition`. Rotation and scale stay with the transform and
// turn the element about its pivot. A rectangle with no rectangle above it (a canvas) keeps
// the transform it has and is `sizeDelta` large.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The pivot's offset from the point the anchors give it.
    Vec2 anchoredPosition{0, 0};
    /// The size minus the span of the anchors.
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};

    void Fields(content::FieldVisitor& v);

    /// The rectangle above (the parent's, or the nearest one up the hierarchy); null for a root.
    RectTransform* parentRectTransform() const;
    /// The parent's rectangle in the parent's local space; empty for a root.
    Rect ParentRect() const;
    /// This rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return {rect().width, rect().height}; }

    /// Lower-left corner from the lower-left anchor, and upper-right from the upper-right.
    Vec2 offsetMin() const {
        return anchoredPosition - Vec2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vec2 offsetMax() const {
        return anchoredPosition + Vec2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    /// Makes the size along one axis `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle worked out from a given parent rectangle (the layout pass).
    Rect RectIn(const Rect& parentRect) const;
    /// Where the pivot goes in the parent's local space, for a given parent rectangle.
    Vec2 PivotPositionIn(const Rect& parentRect) const;
    /// Writes the object's local position from a given parent rectangle (a root keeps its own).
    void ApplyLayout(const Rect& parentRect);
    /// Lays out this rectangle and every rectangle above it, so world positions are current.
    void UpdateLayout();

    /// World positions of the corners (lower-left, upper-left, upper-right, lower-right).
    void GetWorldCorners(Vec3 (&corners)[4]);
    /// World position of the pivot.
    Vec3 worldPosition();

    /// The map from this element's local space to the screen; `camera` is the camera of a
    /// world-space canvas, null for a screen-space one.
    Affine2 LocalToScreen(const render::Camera* camera);
    /// A screen point as a point of this rectangle's local space. False when the element is
    /// collapsed to nothing (no such point).
    bool ScreenPointToLocalPoint(Vec2 screen, const render::Camera* camera, Vec2& local);
    /// Whether a screen point falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 screen, const render::Camera* camera);
    /// A world point on the screen (screen-space canvases: the same point).
    static Vec2 WorldToScreenPoint(const render::Camera* camera, Vec3 world);
};

}  // namespace engine::ui
