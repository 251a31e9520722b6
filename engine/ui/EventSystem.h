#pragma once
// Routes the primary pointer (mouse or first finger) to the UI and to the world. On a press
// it finds the topmost element under the pointer across all root canvases (screen-space
// canvases over world-space ones, higher sorting orders first, later siblings over earlier
// ones) and sends pointer-down to the first handler up from it; the release goes to the same
// object, and a click follows only when the release lands on the object that took the press.
// Moving past the drag threshold while pressed begins a drag: begin-drag, drag on every move,
// end-drag on release. A drag by another object than the pressed one cancels the click.
//
// Where no element is under it, a press, its moves and its release go to the world: to the
// front-most collider under the pointer as the main camera sees it (the one whose picture is
// drawn in front), and from there up to the first object with a handler, with the same
// handler interfaces and the same rules as elements. The interface always wins. Entering and
// leaving is told to elements only.
//
// An element whose graphic yields to the world (a catch-all area over the play field) is the
// exception: where it is the topmost element, the world-space canvases below it are looked
// at next and then the world, and it takes the press only when neither holds anything that
// would: an element, or a front-most collider with a press, click or drag handler on its
// object or above it. Screen-space elements under it stay covered, and for entering and
// leaving it is an element like any other.
//
// Positions are window pixels (origin top-left). The app hands it SDL mouse and touch events
// (and the input script's) with QueueSdlEvent or Queue as it polls them; they are dispatched
// at the start of the next frame, so what a handler destroys or unloads waits for the end of
// that frame like everything else. PointerDown, PointerMove and PointerUp dispatch at once:
// for callers inside a frame, and for tests.
#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Collider;
}

namespace engine::ui {

class Canvas;

class EventSystem : public FrameSystem {
public:
    explicit EventSystem(Runtime& runtime);

    /// The runtime's event system, or null.
    static EventSystem* Of(const Runtime& runtime) { return runtime.GetSystem<EventSystem>(); }

    /// Pixels the pointer must move while pressed before a drag begins.
    float dragThreshold = 10;
    /// The physics layers whose colliders take pointer events (all of them unless set).
    std::uint32_t worldLayers = ~0u;

    enum class PointerPhase { Down, Move, Up, Cancel };
    /// Takes an SDL event for the primary pointer: left mouse button and motion (not the
    /// mouse events SDL makes up from touches), the first finger of a touch, and focus loss
    /// (which cancels a press). Returns whether it was one of those.
    bool QueueSdlEvent(const SDL_Event& event);
    /// Queues a pointer event for the start of the next frame.
    void Queue(PointerPhase phase, float x, float y);
    size_t queuedEvents() const { return _queue.size(); }

    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    /// Ends a press without a click (the window lost focus, the touch was cancelled).
    void CancelPointer();

    /// Whether the pointer's last position is over an element that takes pointer input.
    bool IsPointerOverUI() const;
    /// The same for a position in window pixels.
    bool IsPointerOverUI(Vec2 window) const;
    /// The element a press at a screen point goes to, and the camera of its canvas: the
    /// topmost one, unless that yields to a world object under it which takes the press.
    GameObject* Raycast(Vec2 screen, const render::Camera** camera = nullptr) const;
    /// The object of the front-most collider under a screen point as the main camera sees
    /// it, whatever the interface holds there; null when there is none, or no main camera or
    /// physics world. A collider is as far in front as the front-most drawable on its object
    /// or below it (failing that, of the sorting group it is part of), in the renderer's
    /// order, sorting groups included; colliders that draw nothing are behind all that do,
    /// the lower one in front. Between equals the one made later is in front, as a drawable
    /// made later draws over an equal one.
    GameObject* RaycastWorld(Vec2 screen) const;

    bool isPointerDown() const { return _down; }
    /// The pointer's last position in screen coordinates (origin lower-left).
    Vec2 pointerPosition() const { return _data.position; }
    bool hasPointer() const { return _hasPointer; }
    GameObject* pressedObject() const { return _press.get(); }
    GameObject* draggedObject() const { return _drag.get(); }
    bool isDragging() const { return _data.dragging; }

    /// Dispatches what was queued since the last frame.
    void OnFrameBegin(Runtime& runtime) override;
    void OnObjectDeactivated(GameObject& object) override;

private:
    // What the canvases hold under a point: the element that takes it, or else the topmost
    // yielding one, each with the camera of its canvas.
    struct ElementHit {
        GameObject* element = nullptr;
        const render::Camera* camera = nullptr;
        GameObject* yielding = nullptr;
        const render::Camera* yieldingCamera = nullptr;
    };
    ElementHit HitElements(Vec2 screen) const;
    std::vector<Canvas*> CanvasesTopFirst() const;
    Vec2 ToScreen(float x, float y) const;
    void MoveTo(Vec2 screen, bool reachWorld);
    void UpdateHover(GameObject* hit);
    void ResetPress();

    Runtime& _runtime;
    PointerEventData _data;
    // Scene objects that may go away while they are remembered.
    WeakRef<GameObject> _press;
    WeakRef<GameObject> _rawPress;
    WeakRef<GameObject> _drag;
    std::vector<WeakRef<GameObject>> _hovered;
    struct Queued {
        PointerPhase phase;
        float x, y;
    };
    std::vector<Queued> _queue;
    mutable std::vector<Collider*> _worldHits;
    long long _finger = -1;  // the touch that is the primary pointer, -1 when none
    bool _down = false;
    bool _hasPointer = false;
};

}  // namespace engine::ui
