/*
 * Scrolls a content rectangle behind a viewport by dragging, gliding or setting a normalized
 * position. ContentBounds measures the content in the viewport's local space, ClampOffset corrects
 * a planned move there, and MoveContent carries it out on anchoredPosition. A press stops the
 * glide, the start of a drag records where pointer and content were, and each drag event moves
 * from that record. OnLateFrame derives the velocity during a drag, spends it afterwards and
 * raises onValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// These helpers pick x for axis 0 and y otherwise, so one loop body can serve both directions.
float Get(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void Put(Vec2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

}  // namespace

void ScrollView::Fields(content::FieldVisitor& v) {
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("onValueChanged", onValueChanged.persistentCalls());
}

RectTransform* ScrollView::View() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

// `view` is filled in only when both content and viewport exist; otherwise it keeps what the
// caller passed.
Rect ScrollView::ContentBounds(Rect& view) {
    RectTransform* vp = View();
    if (!content || !vp)
        return {};
    // Both layouts must be current before the world matrices are read below.
    content->UpdateLayout();
    vp->UpdateLayout();
    view = vp->rect();
    Affine2 toView = vp->transform().WorldMatrix().Inverse() * content->transform().WorldMatrix();
    Rect b = toView.Bounds(content->rect());
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    if (b.width < view.width) {
        // Content 60 wide in a view of 100 has an excess of 40: pivot 0 extends it to the right,
        // pivot 1 to the left, so it rests against the pivot's side.
        float excess = view.width - b.width;
        b.x -= excess * content->pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        float excess = view.height - b.height;
        b.y -= excess * content->pivot.y;
        b.height = view.height;
    }
    return b;
}

Vec2 ScrollView::normalizedPosition() {
    Rect view;
    Rect b = ContentBounds(view);
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Size(b, axis) - Size(view, axis);
        // The share of the hidden length that lies before the view: a view from 0 to 100 over
        // content from -50 to 250 hides 200 and gives 0.25. With nothing hidden the division is
        // avoided and the result is 0 or 1.
        float value = hidden <= 1e-4f ? (Min(view, axis) > Min(b, axis) + 1e-4f ? 1.0f : 0.0f)
                                      : (Min(view, axis) - Min(b, axis)) / hidden;
        Put(out, axis, value);
    }
    return out;
}

void ScrollView::SetAxis(int axis, float value) {
    Rect view;
    Rect b = ContentBounds(view);
    float hidden = Size(b, axis) - Size(view, axis);
    // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's minimum 50 before
    // the view's. The value is not clamped, so one outside 0 to 1 goes past the edge.
    float wantedMin = Min(view, axis) - value * hidden;
    Vec2 delta;
    Put(delta, axis, wantedMin - Min(b, axis));
    MoveContent(delta);
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    // Each call measures the bounds afresh, so the second one sees the first one's move.
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* vp = View();
    if (!content || !vp || (delta.x == 0 && delta.y == 0))
        return;
    // The content's anchored position is in its parent's units; the delta is in the view's.
    Vec2 world = vp->transform().TransformDirection(delta);
    Transform* parent = content->transform().parent();
    Vec2 local = parent ? parent->WorldMatrix().Inverse().ApplyVector(world) : world;
    // The move goes into anchoredPosition because the next layout would overwrite a local x or y
    // set on the transform.
    content->anchoredPosition += local;
}

Vec2 ScrollView::ClampOffset(Vec2 delta) {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Rect view;
    Rect b = ContentBounds(view);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        float lo = Min(b, axis) + Get(delta, axis);
        float hi = lo + Size(b, axis);
        float minOffset = Min(view, axis) - lo;
        float maxOffset = Min(view, axis) + Size(view, axis) - hi;
        // In a view from 0 to 100 with content from 0 to 300, a delta of 20 yields -20, and one of
        // -250 yields 50. ContentBounds never returns less than the view's size, so both sides
        // cannot be open at once. The tolerance keeps rounding from counting as an edge hit.
        if (minOffset < -0.001f)
            Put(offset, axis, minOffset);
        else if (maxOffset > 0.001f)
            Put(offset, axis, maxOffset);
    }
    return offset;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    RectTransform* vp = View();
    if (!IsActiveAndEnabled() || !vp || !content)
        return;
    // Measured from the press, so the content stays under the finger past the threshold.
    if (!vp->ScreenPointToLocalPoint(data.pressPosition, data.pressEventCamera, _pointerStart))
        return;
    Rect view;
    Rect b = ContentBounds(view);
    _contentStart = {b.x, b.y};
    // Set last, so OnDrag ignores a drag whose starting point could not be measured.
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    RectTransform* vp = View();
    if (!_dragging || !IsActiveAndEnabled() || !vp || !content)
        return;
    Vec2 local;
    if (!vp->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local))
        return;
    // Worked out from the start of the drag instead of adding up movements, so distance dragged
    // past an edge is not accumulated.
    Vec2 wanted = _contentStart + (local - _pointerStart);
    Rect view;
    Rect b = ContentBounds(view);
    Vec2 delta = wanted - Vec2{b.x, b.y};
    if (!horizontal)
        delta.x = 0;
    if (!vertical)
        delta.y = 0;
    delta += ClampOffset(delta);
    MoveContent(delta);
}

void ScrollView::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollView::OnLateFrame() {
    if (!content)
        return;
    float dt = Time().unscaledDeltaTime;
    Rect view;
    Rect b = ContentBounds(view);
    Vec2 position{b.x, b.y};
    if (!_dragging && inertia && (_velocity.x != 0 || _velocity.y != 0) && dt > 0) {
        Vec2 delta = _velocity * dt;
        Vec2 offset = ClampOffset(delta);
        // Running into an edge ends the glide along that axis.
        if (offset.x != 0)
            _velocity.x = 0;
        if (offset.y != 0)
            _velocity.y = 0;
        // The correction is still added in the frame that hits the edge, so the content ends flush
        // with it.
        MoveContent(delta + offset);
        // The rate is the share of speed left after one second, which makes the decay independent
        // of frame length: 0.25 over half a second leaves half. Since this never reaches zero, the
        // check below ends the glide.
        _velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (_velocity.Length() < 1)
            _velocity = {};
    } else if (_dragging && inertia && dt > 0 && _hasPrevious) {
        // Speed comes from how far the content really moved, so pulling against an edge builds
        // none up. It is smoothed: a frame of 0.02 s counts for a fifth.
        Vec2 moved = (position - _previousPosition) / dt;
        _velocity = Vec2::Lerp(_velocity, moved, std::min(1.0f, dt * 10));
    } else if (!inertia) {
        _velocity = {};
    }
    // Measured again after the glide, so the next frame's difference does not include this frame's
    // movement.
    b = ContentBounds(view);
    _previousPosition = {b.x, b.y};
    _hasPrevious = true;
    Vec2 n = normalizedPosition();
    // The position setters raise no event themselves; a change they make is noticed here, in the
    // next late frame.
    if (n != _lastNormalized) {
        if (_lastNormalized.x >= 0)
            onValueChanged.Invoke(n);
        _lastNormalized = n;
    }
}

}  // namespace engine::ui
