#pragma once
// A scrolling area: `content` moves inside `viewport` (the content's parent) when dragged,
// horizontally and/or vertically, held inside the viewport's edges when clamped, and glides
// on after a flick. The normalised position is (0, 0) at the bottom-left end and (1, 1) at
// the top-right.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted = 0, Clamped = 2 };

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    /// The visible area; the scroll view's own rectangle when not set.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    /// The share of its speed a glide keeps after one second.
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    void Fields(content::FieldVisitor& v);

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnLateFrame() override;

private:
    RectTransform* View() const;
    /// The content's bounds in the viewport's local space, grown to the viewport's size
    /// along an axis where the content is smaller.
    Rect ContentBounds(Rect& view);
    void SetAxis(int axis, float value);
    /// Moves the content by `delta` in the viewport's units.
    void MoveContent(Vec2 delta);
    /// How far the content must move to stay inside the viewport after moving by `delta`.
    Vec2 ClampOffset(Vec2 delta);

    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;  // the content's position in the viewport's units at the drag's start
    Vec2 _velocity;
    Vec2 _previousPosition;
    bool _hasPrevious = false;
    Vec2 _lastNormalized{-1, -1};
};

}  // namespace engine::ui

template <>
struct engine::content::EnumNames<engine::ui::MovementType> {
    static constexpr bool defined = true;
    using M = engine::ui::MovementType;
    static inline const std::vector<std::pair<M, const char*>> names = {
        {M::Unrestricted, "Unrestricted"}, {M::Clamped, "Clamped"}};
};
