#pragma once
// The press interaction: turns a control's actuation into press and release moments.
#include <vector>

#include "engine/input/InputActionTypes.h"
#include "engine/input/InputValue.h"

namespace engine::input {

/// Watches one binding's actuation. A contact is started when the actuation reaches the
/// press point and canceled when it falls to the release point (three quarters of the
/// press point) again. What is performed depends on the behaviour:
/// - PressOnly (0): performed on press.
/// - ReleaseOnly (1): performed on release, just before the contact is canceled.
/// - PressAndRelease (2): performed on press and again on release.
class PressInteraction {
public:
    enum class Behavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

    explicit PressInteraction(Behavior behavior = Behavior::PressOnly,
                              float pressPoint = kDefaultPressPoint);

    Behavior GetBehavior() const { return _behavior; }
    float PressPoint() const { return _pressPoint; }
    float ReleasePoint() const { return _pressPoint * 0.75f; }
    /// True between press and release.
    bool IsPressed() const { return _pressed; }

    /// Feeds the current actuation and appends the phases to report, in order.
    void Process(float actuation, std::vector<InputActionPhase>& phases);
    /// Forgets a press under way (the action was disabled or lost its control).
    void Reset() { _pressed = false; }

private:
    Behavior _behavior;
    float _pressPoint;
    bool _pressed = false;
};

}  // namespace engine::input
