#pragma once
// The shared part of the slide animations: an element that moves in from beyond an edge of
// its canvas to where it rests, and back out the same way.
#include "Core/ViewManager/UIAnimation.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace Core::ViewManager::Animations {

/// Keeps, from creation, the element's anchored position (where it rests), the nearest canvas
/// above it and both rectangles. Without a rectangle of its own it logs a warning when
/// created and animates nothing; without a canvas above it the canvas counts as empty.
class SlideUIAnimation : public UIAnimation {
public:
    /// The anchored position just beyond the canvas edge the element enters from, worked out
    /// from the current sizes of the element and the canvas.
    virtual engine::Vec2 CalculateAnchoredPositionOutsideOfCanvas() const = 0;

    /// With `animateHide`: the element back at rest now, then a tween of its anchored position
    /// to the off-canvas one over `animationTime`. Without: the element off the canvas now and
    /// a zero-length tween.
    engine::tween::Tween Hide() override;

    /// The anchored position taken at creation.
    engine::Vec2 restingPosition() const { return _restingPosition; }

protected:
    void OnCreate() override;
    /// The element's own size, and its canvas's ((0, 0) when there is none).
    engine::Vec2 OwnSize() const;
    engine::Vec2 CanvasSize() const;
    /// The element's current anchored position ((0, 0) without a rectangle).
    engine::Vec2 CurrentPosition() const;

    engine::ui::RectTransform* _rectTransform = nullptr;
    engine::ui::Canvas* _canvas = nullptr;
    engine::ui::RectTransform* _canvasRectTransform = nullptr;
    engine::Vec2 _restingPosition{0, 0};
};

}  // namespace Core::ViewManager::Animations
