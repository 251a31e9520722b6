#pragma once
// A screen-space canvas on a 1080 x 1920 screen (one canvas unit per pixel) with an event
// system, boxes placed by their centre, and a probe that records the pointer events it gets.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/host/FrameHost.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace uirig {

using namespace engine;
using namespace engine::ui;

/// Records "down A", "click A", ... into a shared log.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IPointerEnterHandler,
              public IPointerExitHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

protected:
    void Note(const char* what) {
        if (log)
            log->push_back(std::string(what) + " " + gameObject().name());
    }
};

/// A probe that also takes drags.
class DragProbe : public Probe,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IInitializePotentialDragHandler {
public:
    bool immediate = false;
    Vec2 lastPosition;
    void OnInitializePotentialDrag(PointerEventData& d) override {
        if (immediate)
            d.useDragThreshold = false;
    }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& d) override {
        lastPosition = d.position;
        Note("drag");
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct UiRig {
    /// `more` are systems besides the event system.
    explicit UiRig(engine::host::Systems more = engine::host::Systems::None)
        : host({.systems = engine::host::Systems::Interface | more,
                .seed = 5,
                .window = {.width = 1080, .height = 1920}}) {}

    engine::host::FrameHost host;
    Runtime& runtime = host.runtime();
    render::Screen& screen = host.screen();
    EventSystem& events = host.events();
    Scene& scene = runtime.CreateScene("Ui");
    GameObject& canvasObject = scene.CreateObject("Canvas");
    RectTransform& canvasRect = canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    CanvasScaler& scaler = canvasObject.AddComponent<CanvasScaler>();
    std::vector<std::string> log;

    /// A box of `size` centred at `centre` (in its parent's rectangle, from its lower-left).
    GameObject& Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr,
                    bool image = true) {
        GameObject& o = scene.CreateObject(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        if (image)
            o.AddComponent<Image>();
        return o;
    }
    template <class P = Probe>
    P& Listen(GameObject& o) {
        auto& p = o.AddComponent<P>();
        p.log = &log;
        return p;
    }
    // Pointer input in screen coordinates (from the lower-left), as the tests think in them.
    void Down(float x, float y) { events.PointerDown(x, 1920 - y); }
    void Move(float x, float y) { events.PointerMove(x, 1920 - y); }
    void Up(float x, float y) { events.PointerUp(x, 1920 - y); }
    void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }
    std::vector<std::string> TakeLog() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

}  // namespace uirig
