#include "VornFramework/Controllers/LoadingSpinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace VornFramework::Controllers {

void LoadingSpinner::OnFrame() {
    engine::Vec3 angles = transform().localEulerAngles();
    // Positive z turns counter-clockwise, so a clockwise spin subtracts; the angle is kept
    // within one turn so it never loses precision on a long load.
    angles.z = std::fmod(angles.z - degreesPerSecond * Time().unscaledDeltaTime, 360.0f);
    transform().SetLocalEulerAngles(angles);
}

}  // namespace VornFramework::Controllers
