/*
 * Turns SDL mouse and touch events into handler calls on UI elements and world objects. Events are
 * scaled to pixels and queued, and OnFrameBegin dispatches them in arrival order. Each new
 * position passes through MoveTo, which refreshes the shared event data, the hover list and the
 * current hit. A press then fixes its press and drag targets, and later moves and the release go
 * to those instead of whatever lies under the pointer. The targets are weak references, read again
 * between rounds of handler calls because a handler may make them disappear.
 */
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

namespace {

// Every active, enabled component of `object` that takes H, taken before any is called so
// handlers may change the object.
template <class H>
std::vector<std::pair<Component*, H*>> HandlersOn(GameObject& object) {
    std::vector<std::pair<Component*, H*>> out;
    for (auto& c : object.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled())
            out.push_back({c.get(), h});
    return out;
}

// Walks from `start` itself up to the root and returns the first object with an active, enabled H,
// or null when there is none or `start` is null.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (!HandlersOn<H>(*o).empty())
            return o;
    return nullptr;
}

// Checks each component again just before its call, since an earlier handler may have disabled it.
// The result says whether the target had handlers when the call began, not whether they ran.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
    if (!target)
        return false;
    auto handlers = HandlersOn<H>(*target);
    for (auto& [component, handler] : handlers)
        if (component->IsActiveAndEnabled())
            call(*handler);
    return !handlers.empty();
}

// Whether a press on `hit` reaches a handler that does something with it.
bool TakesPress(GameObject* hit) {
    // These are the handler kinds PointerDown looks for when it picks its targets. A null hit
    // gives false.
    return FindHandler<IPointerDownHandler>(hit) || FindHandler<IPointerClickHandler>(hit) ||
           FindHandler<IDragHandler>(hit);
}

// An element without a Graphic does not yield.
bool YieldsToWorld(const GameObject& element) {
    const Graphic* graphic = element.GetComponent<Graphic>();
    return graphic && graphic->yieldsToWorld;
}

// The front-most drawable on `object` or below it, or null.
const render::Drawable* FrontDrawableIn(const GameObject& object,
                                        const render::SortingLayers& layers) {
    const render::Drawable* front = nullptr;
    std::vector<const GameObject*> stack{&object};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        // Skips the whole branch, because the children are pushed only further down.
        if (!o->activeInHierarchy())
            continue;
        for (auto& c : o->components()) {
            auto* d = dynamic_cast<const render::Drawable*>(c.get());
            // Drawables that do not draw in the world are left out, so a screen-space canvas is
            // not taken for a collider's picture.
            if (d && c->IsActiveAndEnabled() && d->DrawsInWorld() &&
                (!front || render::DrawOrder::DrawnAfter(*d, *front, layers)))
                front = d;
        }
        for (int i = 0; i < o->childCount(); ++i) stack.push_back(&o->GetChild(i));
    }
    return front;
}

// What a collider stands for on screen: the front-most drawable on its object or below it;
// failing that, the front-most of the sorting group it is part of (a rig's hit area on a
// child of its own); null when it draws nothing.
const render::Drawable* PictureOf(const Collider& collider, const render::SortingLayers& layers) {
    if (const render::Drawable* d = FrontDrawableIn(collider.gameObject(), layers))
        return d;
    if (render::SortingGroup* group = render::DrawOrder::EnclosingGroup(collider.gameObject()))
        return FrontDrawableIn(group->gameObject(), layers);
    return nullptr;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : _runtime(runtime) {}

void EventSystem::Queue(PointerPhase phase, float x, float y) {
    _queue.push_back({phase, x, y});
}

bool EventSystem::QueueSdlEvent(const SDL_Event& e) {
    // Mouse positions come in window points; on a high-DPI screen the pixels are more.
    auto pixels = [](Uint32 windowId, float x, float y) {
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
        int ww = 0, wh = 0, pw = 0, ph = 0;
        if (window)
            SDL_GetWindowSize(window, &ww, &wh);
        if (renderer)
            SDL_GetRendererOutputSize(renderer, &pw, &ph);
        // In a window 400 points wide with 800 pixels of output, x 100 becomes 200. Without a
        // window, a renderer or a usable size the position passes through unscaled.
        if (ww > 0 && wh > 0 && pw > 0 && ph > 0)
            return Vec2{x * pw / ww, y * ph / wh};
        return Vec2{x, y};
    };
    const render::Screen& screen = render::Screen::Of(_runtime);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as events of a made-up mouse. Taking those would handle one
            // touch twice, here and as a finger event.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            Vec2 p = pixels(e.button.windowID, static_cast<float>(e.button.x),
                            static_cast<float>(e.button.y));
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, p.x, p.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            Vec2 p = pixels(e.motion.windowID, static_cast<float>(e.motion.x),
                            static_cast<float>(e.motion.y));
            Queue(PointerPhase::Move, p.x, p.y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions are fractions of the window.
            float x = e.tfinger.x * screen.width(), y = e.tfinger.y * screen.height();
            long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // While one finger is held, another cannot take over; its motion and release fail
                // the id check below.
                if (_finger != -1)
                    return false;
                _finger = id;
                Queue(PointerPhase::Down, x, y);
            } else if (id != _finger) {
                return false;
            } else if (e.type == SDL_FINGERMOTION) {
                Queue(PointerPhase::Move, x, y);
            } else {
                _finger = -1;
                Queue(PointerPhase::Up, x, y);
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST)
                return false;
            // Frees the slot so that the next finger down becomes the primary one. What still
            // arrives from the old touch no longer matches and is dropped.
            _finger = -1;
            // The position is unused: OnFrameBegin calls CancelPointer without it.
            Queue(PointerPhase::Cancel, 0, 0);
            return true;
        default:
            return false;
    }
}

void EventSystem::OnFrameBegin(Runtime&) {
    // Taken first: a handler may queue more (they wait for the next frame).
    std::vector<Queued> due;
    due.swap(_queue);
    for (const Queued& q : due) {
        switch (q.phase) {
            case PointerPhase::Down:
                PointerDown(q.x, q.y);
                break;
            case PointerPhase::Move:
                PointerMove(q.x, q.y);
                break;
            case PointerPhase::Up:
                PointerUp(q.x, q.y);
                break;
            case PointerPhase::Cancel:
                CancelPointer();
                break;
        }
    }
}

// From window pixels with the origin at the top left to screen coordinates with the origin at the
// lower left.
Vec2 EventSystem::ToScreen(float x, float y) const {
    return render::Screen::Of(_runtime).WindowToScreen({x, y});
}

std::vector<Canvas*> EventSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> screen, world;
    for (Canvas* canvas : _runtime.Enabled<Canvas>()) {
        if (!canvas->isRootCanvas())
            continue;
        (canvas->renderMode == RenderMode::WorldSpace ? world : screen).push_back(canvas);
    }
    // From the order they were enabled in to the order they were made in, which the ties
    // below keep.
    auto made = [](Canvas* a, Canvas* b) { return a->creationOrder() < b->creationOrder(); };
    std::sort(screen.begin(), screen.end(), made);
    std::sort(world.begin(), world.end(), made);
    // Drawn last is hit first.
    std::reverse(screen.begin(), screen.end());
    // The sort is stable, so equal orders keep the later-made canvas first. Canvases A, B and C,
    // made in that sequence with orders 1, 0 and 0, come out as A, C, B.
    std::stable_sort(screen.begin(), screen.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::reverse(world.begin(), world.end());
    std::stable_sort(world.begin(), world.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder > b->sortingOrder;
        // Among equal orders the canvas with the lower sorting height is in front.
        return a->sortingHeight() < b->sortingHeight();
    });
    // World canvases follow all screen-space ones, so an element on the screen is found before
    // anything in the world.
    screen.insert(screen.end(), world.begin(), world.end());
    return screen;
}

EventSystem::ElementHit EventSystem::HitElements(Vec2 screen) const {
    ElementHit out;
    for (Canvas* canvas : CanvasesTopFirst()) {
        // Under a yielding element only the world's own canvases are left to look at.
        if (out.yielding && canvas->renderMode != RenderMode::WorldSpace)
            continue;
        GameObject* hit = canvas->Raycast(screen);
        if (!hit)
            continue;
        // An ordinary element ends the search even if a yielding one was met above it. Both may
        // then be set in the result, so callers must look at `element` first.
        if (!YieldsToWorld(*hit)) {
            out.element = hit;
            out.camera = canvas->eventCamera();
            return out;
        }
        // Only the topmost yielding element is kept; those found further down are passed over.
        if (!out.yielding) {
            out.yielding = hit;
            out.yieldingCamera = canvas->eventCamera();
        }
    }
    return out;
}

GameObject* EventSystem::Raycast(Vec2 screen, const render::Camera** camera) const {
    ElementHit hit = HitElements(screen);
    // The physics query runs only when a yielding element is the best the canvases offer. If a
    // world object takes the press, the result is null although an element lies there.
    if (!hit.element && hit.yielding && !TakesPress(RaycastWorld(screen))) {
        hit.element = hit.yielding;
        hit.camera = hit.yieldingCamera;
    }
    if (camera)
        *camera = hit.element ? hit.camera : nullptr;
    return hit.element;
}

GameObject* EventSystem::RaycastWorld(Vec2 screen) const {
    PhysicsWorld* world = PhysicsWorld::Of(_runtime);
    const render::Camera* camera = render::Camera::Main(_runtime);
    // A point outside the main camera's viewport hits nothing in the world.
    if (!world || !camera || !camera->pixelRect().Contains(screen))
        return nullptr;
    Vec2 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    // Past this check there is at least one hit, so the loop sets `front` before it is
    // dereferenced at the end.
    if (world->OverlapPoint(point, worldLayers, _worldHits) == 0)
        return nullptr;
    // Used when the runtime has no Renderer; static because `layers` only refers to it.
    static const render::SortingLayers kDefaultLayers;
    auto* renderer = _runtime.GetSystem<render::Renderer>();
    const render::SortingLayers& layers = renderer ? renderer->sortingLayers() : kDefaultLayers;
    Collider* front = nullptr;
    const render::Drawable* frontPicture = nullptr;
    for (Collider* c : _worldHits) {
        const render::Drawable* picture = PictureOf(*c, layers);
        // Which of the two is drawn over the other; 0 when neither.
        int over = 0;
        if (!front)
            over = 1;
        else if (picture && frontPicture)
            over = render::DrawOrder::DrawnAfter(*picture, *frontPicture, layers)   ? 1
                   : render::DrawOrder::DrawnAfter(*frontPicture, *picture, layers) ? -1
                                                                                    : 0;
        else if (picture || frontPicture)
            over = picture ? 1 : -1;
        else {
            // Neither collider has a picture, so the lower one wins: y 1 is in front of y 3.
            float y = c->transform().position().y, frontY = front->transform().position().y;
            over = y < frontY ? 1 : y > frontY ? -1 : 0;
        }
        // A remaining tie goes to the higher creation order, not to the sequence in which the hits
        // were listed.
        if (over == 0)
            over = c->creationOrder() > front->creationOrder() ? 1 : -1;
        if (over > 0) {
            front = c;
            frontPicture = picture;
        }
    }
    return &front->gameObject();
}

bool EventSystem::IsPointerOverUI() const {
    // Before the first pointer event there is no position to test, so the answer is false.
    return _hasPointer && Raycast(_data.position) != nullptr;
}

bool EventSystem::IsPointerOverUI(Vec2 window) const {
    return Raycast(ToScreen(window.x, window.y)) != nullptr;
}

// Hover covers the hit element and all its ancestors. Moving between two children of one panel
// therefore exits one child and enters the other, while the panel hears nothing. Exits are sent
// before enters, and both start from the innermost object. A null hit exits everything.
void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<GameObject*> now;
    for (GameObject* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<GameObject*> before;
    // Objects that have gone since the last update are dropped here and get no exit call.
    for (auto& t : _hovered)
        if (GameObject* o = t.get())
            before.push_back(o);
    for (GameObject* o : before)
        if (std::find(now.begin(), now.end(), o) == now.end())
            Execute<IPointerExitHandler>(o,
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    for (GameObject* o : now)
        if (std::find(before.begin(), before.end(), o) == before.end())
            Execute<IPointerEnterHandler>(
                o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    _hovered.assign(now.begin(), now.end());
}

void EventSystem::MoveTo(Vec2 screen, bool reachWorld) {
    // The first position has nothing to be compared with, so its delta is zero.
    _data.delta = _hasPointer ? screen - _data.position : Vec2{};
    _data.position = screen;
    _hasPointer = true;
    ElementHit elements = HitElements(screen);
    // For hover a yielding element counts like any other, even if the press then goes to the
    // world.
    GameObject* hit = elements.element ? elements.element : elements.yielding;
    const render::Camera* camera = elements.element ? elements.camera : elements.yieldingCamera;
    UpdateHover(hit);
    // The world is asked only for presses: a pointer merely passing over it costs no query.
    if (!elements.element && reachWorld) {
        GameObject* world = RaycastWorld(screen);
        // Under a yielding element the world object must have a use for the press; with no element
        // there, any collider's object becomes the hit, handler or not.
        if (elements.yielding ? TakesPress(world) : world != nullptr) {
            hit = world;
            camera = render::Camera::Main(_runtime);
        }
    }
    _data.pointerCurrentRaycast = hit;
    _data.enterEventCamera = camera;
}

void EventSystem::PointerDown(float x, float y) {
    // A second press without a release first ends the old one, with pointer-up and end-drag but no
    // click.
    if (_down)
        CancelPointer();
    MoveTo(ToScreen(x, y), true);
    _down = true;
    // Clears the jump from the previous position, so the handlers of the press see no movement.
    _data.delta = {};
    _data.pressPosition = _data.position;
    _data.pressEventCamera = _data.enterEventCamera;
    _data.eligibleForClick = true;
    _data.dragging = false;
    _data.useDragThreshold = true;
    GameObject* hit = _data.pointerCurrentRaycast;
    _rawPress = hit;
    _data.rawPointerPress = hit;

    // The whole chain is searched for a down handler before a click handler is considered. Where
    // only a click handler exists, its object becomes the press target, so the release can still
    // click it.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (!press)
        press = FindHandler<IPointerClickHandler>(hit);
    _press = press;
    _data.pointerPress = press;
    // Searched separately, so the drag target may differ from the press target, as with a list
    // around a button.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    _drag = drag;
    _data.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
    // Read through the weak reference again, since the call before may have removed the target;
    // Execute does nothing for null.
    Execute<IPointerDownHandler>(_press.get(),
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::PointerMove(float x, float y) {
    Vec2 screen = ToScreen(x, y);
    // A repeated position sends nothing, so drag handlers get no empty moves.
    if (_hasPointer && screen == _data.position)
        return;
    // The world is looked at only while the pointer is pressed.
    MoveTo(screen, _down);
    if (!_down)
        return;
    // The hover handlers called by MoveTo may have removed a target, so the event data is filled
    // again from the weak references.
    _data.pointerPress = _press.get();
    _data.pointerDrag = _drag.get();
    GameObject* drag = _drag.get();
    if (!drag)
        return;
    if (!_data.dragging) {
        // Measured in a straight line from the press position, not summed over moves. With the
        // default threshold of 10, a move by (6, 7) is about 9.2 and waits, while (6, 8) is
        // exactly 10 and begins the drag.
        float moved = (_data.position - _data.pressPosition).Length();
        if (_data.useDragThreshold && moved < dragThreshold)
            return;
        _data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // Dragging something else than what was pressed (a list under a button) ends the press.
        GameObject* press = _press.get();
        if (press && press != _drag.get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _data.eligibleForClick = false;
            _press = nullptr;
            _data.pointerPress = nullptr;
        }
    }
    // The move that begins a drag also delivers its first OnDrag. The target is read again because
    // the handlers above may have removed it.
    if (GameObject* d = _drag.get())
        Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::PointerUp(float x, float y) {
    Vec2 screen = ToScreen(x, y);
    // A release at a new position is handled as a move first, so it can still begin or continue a
    // drag before ending it.
    if (!_hasPointer || screen != _data.position)
        PointerMove(x, y);
    else
        MoveTo(screen, _down);  // what is under it may have changed since it last moved
    if (!_down)
        return;
    // Cleared before any handler runs, so a CancelPointer called from one of them returns at once.
    _down = false;
    GameObject* press = _press.get();
    _data.pointerPress = press;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    // The click goes to the press target only if the release is over it.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(_data.pointerCurrentRaycast);
    // If the pointer-up handler deactivates the target, _press is null by now and the click is
    // dropped. A drag by the pressed object itself leaves the click possible.
    if (press && press == clickTarget && _data.eligibleForClick && _press.get())
        Execute<IPointerClickHandler>(press,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    // End-drag comes after the click, and only for a drag that really began.
    if (_data.dragging)
        if (GameObject* d = _drag.get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    ResetPress();
}

// Ends a press like PointerUp, but without a position update or a click. Does nothing when no
// press is held.
void EventSystem::CancelPointer() {
    if (!_down)
        return;
    _down = false;
    Execute<IPointerUpHandler>(_press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    if (_data.dragging)
        if (GameObject* d = _drag.get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    ResetPress();
}

// Clears the weak references together with their copies in the event data, so later events carry
// no target from an old press. Position and hover stay, as they do not depend on the button.
void EventSystem::ResetPress() {
    _press = nullptr;
    _rawPress = nullptr;
    _drag = nullptr;
    _data.pointerPress = nullptr;
    _data.rawPointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.dragging = false;
    _data.eligibleForClick = false;
    _data.pressEventCamera = nullptr;
}

void EventSystem::OnObjectDeactivated(GameObject& object) {
    // A pressed or dragged element that disappears gets no more events from this press.
    if (_press.get() == &object) {
        // Only the target is forgotten: the pointer still counts as down until its release or a
        // cancel.
        _press = nullptr;
        _data.eligibleForClick = false;
    }
    if (_drag.get() == &object) {
        _drag = nullptr;
        // With dragging off, the release sends no end-drag to the vanished object.
        _data.dragging = false;
    }
    // Removed without an exit call. If the object is active under the pointer again at a later
    // update, it is entered anew.
    std::erase_if(_hovered, [&](const WeakRef<GameObject>& t) { return t.get() == &object; });
}

}  // namespace engine::ui
