#pragma once
// The wave panel of the game screen: "Wave: " and the number of the running wave, and
// "Zombies Killed " and the kills announced while the panel was on.
//
// The panel is switched on by the game screen when the first wave is announced, in the middle
// of that announcement; so the panel follows the waves from the moment it is loaded and shows
// the last one as soon as it is switched on. Kills count only while it is on.
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class Text;
}
namespace VornFramework::Signals {
class EnemyKilledSignal;
class InitializeWaveModeSignal;
}  // namespace VornFramework::Signals

class GameplayGameViewWaveModeController : public engine::Component {
public:
    ~GameplayGameViewWaveModeController() override;

    void Fields(engine::content::FieldVisitor& v);

    /// Container hook: the bus the waves and kills are announced on.
    void Construct(engine::di::SignalBus& signalBus);

    /// Kills counted while the panel was on.
    int enemyCounter = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWaveAnnounced(const VornFramework::Signals::InitializeWaveModeSignal& signal);
    void OnEnemyKilled();
    void ShowWave(int wave);

    engine::ui::Text* _waveLabel = nullptr;
    engine::ui::Text* _enemiesKilledLabel = nullptr;
    engine::di::SignalBus* _signalBus = nullptr;
    int _lastWave = 0;  // 0 until a wave is announced
};
