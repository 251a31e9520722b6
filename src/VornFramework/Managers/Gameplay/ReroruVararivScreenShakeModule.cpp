#include "VornFramework/Managers/Gameplay/ReroruVararivScreenShakeModule.h"

#include <cstdint>
#include <limits>

#include "engine/anim/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

namespace VornFramework::Managers::Gameplay {

ReroruVararivScreenShakeModule::ReroruVararivScreenShakeModule(
    const ScreenShakeSettings& settings, engine::anim::VirtualCamera& virtualCamera,
    engine::Random* random)
    : _camera(virtualCamera), _random(random), _settings(settings) {}

ReroruVararivScreenShakeModule::~ReroruVararivScreenShakeModule() {
    // The tween's update writes into the camera through this module's settings; it must not
    // run on once the module is gone.
    _shakeTween.Kill();
}

engine::anim::CameraNoise* ReroruVararivScreenShakeModule::NoiseChannel() const {
    engine::anim::VirtualCamera* camera = _camera.get();
    return camera ? &camera->noise : nullptr;
}

void ReroruVararivScreenShakeModule::Noise(float amplitudeGain, float frequencyGain) {
    if (engine::anim::CameraNoise* noise = NoiseChannel()) {
        noise->amplitudeGain = amplitudeGain;
        noise->frequencyGain = frequencyGain;
    }
}

void ReroruVararivScreenShakeModule::ShakeScreen() {
    _shakeTween.Kill();
    engine::anim::VirtualCamera* camera = _camera.get();
    if (!camera)
        return;
    engine::tween::TweenManager* tweens = engine::tween::TweenManager::For(camera->gameObject());
    if (!tweens)
        return;
    if (_random)
        camera->noise.Seed(
            static_cast<std::uint32_t>(_random->Range(0, std::numeric_limits<int>::max())));
    // Full strength at once, not only from the tween's first update.
    Noise(_settings.ShakeStrength, _settings.ShakeStrength);
    // Owned by the camera's object, so it ends with the camera; killed by the module's end.
    _shakeTween = tweens->Virtual(
        _settings.ShakeStrength, 0.0f, _settings.ShakeCoolOff,
        [this](float gain) { Noise(gain, gain); }, &camera->gameObject());
    _shakeStarted = true;
}

void ReroruVararivScreenShakeModule::CancelShakeScreen() {
    if (!_shakeStarted)
        return;
    _shakeTween.Kill();
    Noise(0, 0);
}

}  // namespace VornFramework::Managers::Gameplay
