/*
 * Turns the screen's safe area into anchors, as fractions of the screen size, for a panel and two
 * optional bars. OnFirstFrame finds the panel and fits it. OnFrame then compares the screen with
 * the values stored by the last fit and calls ApplySafeArea only when one of them differs.
 */
#include "Utils/SafeAreaScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Utils {

void SafeAreaScaler::Fields(engine::content::FieldVisitor& v) {
    v.Field("conformTop", conformTop);
    v.Field("topBar", topBar);
    v.Field("conformBottom", conformBottom);
    v.Field("bottomBar", bottomBar);
}

const engine::render::Screen& SafeAreaScaler::CurrentScreen() const {
    return engine::render::Screen::Of(runtime());
}

void SafeAreaScaler::OnFirstFrame() {
    _panel = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!_panel) {
        engine::log::Error("Cannot apply safe area - no RectTransform found on " +
                           gameObject().name());
        gameObject().Destroy();
        return;
    }
    ApplySafeArea();
}

void SafeAreaScaler::OnFrame() {
    // The first frame hook fits the panel; until then (or without a panel) there is nothing
    // to keep fitted.
    if (!_panel)
        return;
    const engine::render::Screen& screen = CurrentScreen();
    const bool resized = (screen.size() - _lastResolution).SqrLength() > 1e-10f;
    if (screen.safeArea() != _lastSafeArea || screen.orientation() != _lastOrientation || resized)
        ApplySafeArea();
}

void SafeAreaScaler::ApplySafeArea() {
    if (!_panel)
        return;
    const engine::render::Screen& screen = CurrentScreen();
    const engine::Rect safeArea = screen.safeArea();
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());

    engine::Rect r = safeArea;
    if (!conformTop)
        r.height = height - r.y;
    // On a screen 2000 high with a safe area from y = 100 to 1900, the default flags give a height
    // of 1800 + 100 = 1900 and y = 0, so the anchors run from 0 to 0.95. The height must grow
    // before r.y is cleared, or the top edge would drop by 100.
    if (!conformBottom) {
        r.height = r.height + r.y;
        r.y = 0;
    }

    _panel->anchorMin = {r.x / width, r.y / height};
    _panel->anchorMax = {(r.x + r.width) / width, (r.y + r.height) / height};
    _panel->SetOffsetMin({0, 0});
    _panel->SetOffsetMax({0, 0});

    if (topBar) {
        topBar->anchorMin = {0, _panel->anchorMax.y};
        topBar->anchorMax = {1, 1};
        topBar->SetOffsetMin({0, 0});
        topBar->SetOffsetMax({0, 0});
    }
    if (bottomBar) {
        bottomBar->anchorMin = {0, 0};
        bottomBar->anchorMax = {1, _panel->anchorMin.y};
        bottomBar->SetOffsetMin({0, 0});
        bottomBar->SetOffsetMax({0, 0});
    }

    // Keeps the unadjusted safe area rather than r, because OnFrame compares it with the screen's
    // raw value.
    _lastSafeArea = safeArea;
    _lastOrientation = screen.orientation();
    _lastResolution = {width, height};
}

}  // namespace Utils
