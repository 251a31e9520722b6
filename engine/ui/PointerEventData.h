#pragma once
// What a pointer handler is told: where the pointer is and was pressed (screen coordinates,
// origin at the lower-left), the camera of the canvas it was pressed on, and the objects the
// event system has picked for the press and the drag.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace render {
class Camera;
}
}  // namespace engine

namespace engine::ui {

struct PointerEventData {
    Vec2 position;
    /// Movement since the previous pointer event.
    Vec2 delta;
    Vec2 pressPosition;
    /// The camera of the world-space canvas the press hit; null for screen-space canvases.
    const render::Camera* pressEventCamera = nullptr;
    /// The camera of the canvas under the pointer now.
    const render::Camera* enterEventCamera = nullptr;
    /// The object that took the press (it gets the up, and the click if it lands on it).
    GameObject* pointerPress = nullptr;
    /// What the press hit, before looking for a handler up the hierarchy.
    GameObject* rawPointerPress = nullptr;
    /// The object that takes the drag events.
    GameObject* pointerDrag = nullptr;
    /// The element under the pointer.
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    /// A drag handler may clear it when the press begins, to drag from the first move.
    bool useDragThreshold = true;
};

}  // namespace engine::ui
