#pragma once
// Shakes the gameplay view through the virtual camera's noise channel: a shake sets both
// gains to the settings' strength and lets them fall to 0 over the cool-off, in game time,
// so a shake stands still while the game is paused. One module per session.
#include "VornFramework/Managers/Gameplay/ScreenShakeSettings.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class Random;
}
namespace engine::anim {
class CameraNoise;
class VirtualCamera;
}  // namespace engine::anim

namespace VornFramework::Managers::Gameplay {

class ReroruVararivScreenShakeModule {
public:
    /// Keeps `settings` and drives the noise channel of `virtualCamera`. Each shake starts
    /// the wander from a fresh place drawn from `random` (no reseeding without one). The
    /// module may outlive the camera; it then does nothing.
    ReroruVararivScreenShakeModule(const ScreenShakeSettings& settings,
                                   engine::anim::VirtualCamera& virtualCamera,
                                   engine::Random* random = nullptr);
    ~ReroruVararivScreenShakeModule();
    ReroruVararivScreenShakeModule(const ReroruVararivScreenShakeModule&) = delete;
    ReroruVararivScreenShakeModule& operator=(const ReroruVararivScreenShakeModule&) = delete;

    /// Stops a running shake where it stands (not completed) and starts a new one from full
    /// strength.
    void ShakeScreen();
    /// Once a shake has ever been started: stops it where it stands and sets both gains to
    /// 0. Before the first shake it leaves the gains as they are.
    void CancelShakeScreen();

    /// The running or last shake, empty before the first.
    const engine::tween::Tween& shakeTween() const { return _shakeTween; }

private:
    void Noise(float amplitudeGain, float frequencyGain);
    engine::anim::CameraNoise* NoiseChannel() const;

    engine::tween::Tween _shakeTween;
    bool _shakeStarted = false;
    engine::WeakRef<engine::anim::VirtualCamera> _camera;
    engine::Random* _random;
    const ScreenShakeSettings _settings;
};

}  // namespace VornFramework::Managers::Gameplay
