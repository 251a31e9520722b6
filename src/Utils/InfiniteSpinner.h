#pragma once
// A busy indicator: turns its UI element round and round for as long as it is enabled.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace Utils {

/// Placed on a UI element. When enabled it starts from no rotation and turns a full turn
/// every 360 / `rotationSpeed` seconds of game time, without end; when disabled it stops.
class InfiniteSpinner : public engine::Component {
public:
    /// A full counter-clockwise turn about z.
    static constexpr engine::Vec3 ForwardRotation{0, 0, 360};
    /// A full clockwise turn about z.
    static constexpr engine::Vec3 BackwardRotation{0, 0, -360};

    /// Editor: degrees per second; at 0 or below the element stands still.
    float rotationSpeed = 50.0f;
    /// Editor: false turns clockwise, true counter-clockwise.
    bool reverse = false;

    void Fields(engine::content::FieldVisitor& v);

    /// The turn of one pass: `ForwardRotation` when reversed, else `BackwardRotation`.
    engine::Vec3 Rotation() const { return reverse ? ForwardRotation : BackwardRotation; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace Utils
