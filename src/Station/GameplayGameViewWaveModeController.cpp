#include "Station/GameplayGameViewWaveModeController.h"

#include <string>

#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Text.h"

using VornFramework::Signals::EnemyKilledSignal;
using VornFramework::Signals::InitializeWaveModeSignal;

GameplayGameViewWaveModeController::~GameplayGameViewWaveModeController() {
    if (!_signalBus)
        return;
    _signalBus->TryUnsubscribe(this, &GameplayGameViewWaveModeController::OnWaveAnnounced);
    _signalBus->TryUnsubscribe<EnemyKilledSignal>(
        this, &GameplayGameViewWaveModeController::OnEnemyKilled);
}

void GameplayGameViewWaveModeController::Fields(engine::content::FieldVisitor& v) {
    v.Field("_waveLabel", _waveLabel);
    v.Field("_enemiesKilledLabel", _enemiesKilledLabel);
}

void GameplayGameViewWaveModeController::Construct(engine::di::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // Heard from load to the end, so the panel knows the wave even when it is switched on in
    // the middle of the announcement; shown only while the panel is on.
    _signalBus->Subscribe(this, &GameplayGameViewWaveModeController::OnWaveAnnounced);
}

void GameplayGameViewWaveModeController::OnEnable() {
    if (!_signalBus)
        return;
    _signalBus->Subscribe<EnemyKilledSignal>(this,
                                             &GameplayGameViewWaveModeController::OnEnemyKilled);
    if (_lastWave > 0)
        ShowWave(_lastWave);
}

void GameplayGameViewWaveModeController::OnDisable() {
    if (!_signalBus)
        return;
    _signalBus->TryUnsubscribe<EnemyKilledSignal>(
        this, &GameplayGameViewWaveModeController::OnEnemyKilled);
}

void GameplayGameViewWaveModeController::OnWaveAnnounced(const InitializeWaveModeSignal& signal) {
    _lastWave = signal.Wave();
    if (IsActiveAndEnabled())
        ShowWave(_lastWave);
}

void GameplayGameViewWaveModeController::OnEnemyKilled() {
    ++enemyCounter;
    if (_enemiesKilledLabel)
        _enemiesKilledLabel->SetText("Zombies Killed " + std::to_string(enemyCounter));
}

void GameplayGameViewWaveModeController::ShowWave(int wave) {
    if (_waveLabel)
        _waveLabel->SetText("Wave: " + std::to_string(wave));
}
