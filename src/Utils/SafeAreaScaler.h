#pragma once
// Fits a UI panel into the screen's safe area, clear of notches and rounded corners, and
// keeps it fitted when the screen is resized or turned. Optional bars fill the strips the
// panel leaves free above and below it.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Utils {

/// Placed on a UI element with a rectangle transform. Before its first frame it takes that
/// rectangle as its panel (an object without one is logged and destroyed) and fits it; every
/// frame after that it fits it again once the safe area, orientation or screen size changes.
class SafeAreaScaler : public engine::Component {
public:
    /// Editor: keep the panel's top edge inside the safe area (else it reaches the screen's top).
    bool conformTop = true;
    /// Editor: optional bar stretched over the strip above the panel.
    engine::ui::RectTransform* topBar = nullptr;
    /// Editor: keep the panel's bottom edge inside the safe area (else it reaches the bottom).
    bool conformBottom = false;
    /// Editor: optional bar stretched over the strip below the panel.
    engine::ui::RectTransform* bottomBar = nullptr;

    void Fields(engine::content::FieldVisitor& v);

    /// Fits the panel (and the bars) to the screen's safe area as it is now and remembers
    /// what it fitted to. Does nothing before the panel is known.
    void ApplySafeArea();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    const engine::render::Screen& CurrentScreen() const;

    engine::ui::RectTransform* _panel = nullptr;
    engine::Rect _lastSafeArea;
    engine::render::ScreenOrientation _lastOrientation =
        engine::render::ScreenOrientation::Portrait;
    engine::Vec2 _lastResolution;
};

}  // namespace Utils
