#include "Utils/InfiniteSpinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Utils {

void InfiniteSpinner::Fields(engine::content::FieldVisitor& v) {
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("reverse", reverse);
}

void InfiniteSpinner::OnCreate() {
    _rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
}

void InfiniteSpinner::OnEnable() {
    transform().SetLocalEulerAngles({0, 0, 0});
    // An endless tween of no length would never get past its first instant; a spinner
    // without a speed simply stands still.
    if (!(rotationSpeed > 0)) {
        engine::log::Warning("InfiniteSpinner on " + gameObject().name() +
                             " has no positive rotationSpeed and stands still");
        return;
    }
    // Relative and beyond 360 so the tween makes the whole turn instead of the shortest way
    // (which is none at all); speed-based so the length of a pass follows from the speed.
    engine::tween::LocalRotate(transform(), Rotation(), rotationSpeed,
                               engine::tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetSpeedBased()
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Restart);
}

void InfiniteSpinner::OnDisable() {
    engine::tween::Kill(transform());
    if (_rectTransform)
        engine::tween::Kill(static_cast<engine::Component&>(*_rectTransform));
}

}  // namespace Utils
