// The game's signals on the bus: every one declared by the installer, deliveries that change
// their own subscriber list, and signals nobody listens to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Signals/BackgroundMusicVolumeChangedSignal.h"
#include "Core/Signals/DailyResetSignal.h"
#include "Core/Signals/GameLoadedSignal.h"
#include "Core/Signals/HideUIChangedSignal.h"
#include "Core/Signals/LanguageChangedSignal.h"
#include "Core/Signals/SaveGameSignal.h"
#include "Core/Signals/SoundEffectsVolumeChangedSignal.h"
#include "VornFramework/Installers/SignalInstaller.h"
#include "VornFramework/Signals/EnemyKilledSignal.h"
#include "VornFramework/Signals/HandleInteractSignal.h"
#include "VornFramework/Signals/HandleMoveSignal.h"
#include "VornFramework/Signals/InitializeWaveModeSignal.h"
#include "VornFramework/Signals/LoadGameplaySceneSignal.h"
#include "VornFramework/Signals/LoadLobbySceneSignal.h"
#include "VornFramework/Signals/LoadWelcomeScreenSignal.h"
#include "VornFramework/Signals/OpenGameplaySignal.h"
#include "VornFramework/Signals/OpenLobbySignal.h"
#include "VornFramework/Signals/OpenWelcomeScreenSignal.h"
#include "VornFramework/Signals/ResourceCollectedSignal.h"
#include "VornFramework/Signals/ResourcePaidSignal.h"
#include "VornFramework/Signals/SetJoystickModeSignal.h"
#include "VornFramework/Signals/WeaponCollectedSignal.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace VornFramework::Installers {
namespace {

using namespace Core::Signals;
using namespace VornFramework::Signals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the signal bus as the installer sets it up, first the declarations and then the
// deliveries. Declared turns a list of signal types into one flag for each, in the order given, so
// a failure can be traced back by its position. The delivery tests start from a bus with the
// signals already installed, fire on it and compare the order of the handlers' notes in a shared
// list. Handlers run inside Fire, so the notes can be read as soon as it returns.
template <class... S>
std::vector<bool> Declared(const engine::di::SignalBus& bus) {
    return {bus.IsDeclared<S>()...};
}

TEST(SignalInstallerTest, DeclaresEverySignalOfTheGame) {
    engine::di::SignalBus bus;
    SignalInstaller::Install(bus);

    const std::vector<bool> declared =
        Declared<GameLoadedSignal, SaveGameSignal, DailyResetSignal,
                 BackgroundMusicVolumeChangedSignal, SoundEffectsVolumeChangedSignal,
                 HideUIChangedSignal, OpenWelcomeScreenSignal, OpenLobbySignal, OpenGameplaySignal,
                 LoadWelcomeScreenSignal, LoadLobbySceneSignal, LoadGameplaySceneSignal,
                 HandleMoveSignal, HandleInteractSignal, SetJoystickModeSignal,
                 WeaponCollectedSignal, InitializeWaveModeSignal, EnemyKilledSignal,
                 ResourceCollectedSignal, ResourcePaidSignal, LanguageChangedSignal>(bus);
    // The number counts from 0 through the list above: 0 is GameLoadedSignal and 20 is
    // LanguageChangedSignal. A new signal is checked only once it is added to that list.
    for (size_t i = 0; i < declared.size(); ++i) EXPECT_TRUE(declared[i]) << "signal #" << i;
}

TEST(SignalInstallerTest, ProjectScopeBusComesWithTheSignalsDeclared) {
    engine::di::Container project;
    // This overload registers the bus with the container, so it has to run before Build.
    SignalInstaller::Install(project);
    project.Build();

    engine::di::SignalBus& bus = project.Resolve<engine::di::SignalBus>();
    // Both calls must give the same object; with a bus for each Resolve, a sender and a listener
    // could miss each other.
    EXPECT_EQ(&bus, &project.Resolve<engine::di::SignalBus>());
    EXPECT_TRUE(bus.IsDeclared<GameLoadedSignal>());
    EXPECT_TRUE(bus.IsDeclared<ResourcePaidSignal>());

    // A scene scope reaches the same bus.
    engine::di::Container gameplay(&project);
    // The child container registers no bus of its own, so the lookup goes up to the project
    // container.
    EXPECT_EQ(&gameplay.Resolve<engine::di::SignalBus>(), &bus);
}

// Gives each test a new bus with the signals declared and an empty list in which handlers note
// their calls.
class SignalDeliveryTest : public ::testing::Test {
protected:
    SignalDeliveryTest() { SignalInstaller::Install(bus); }
    engine::di::SignalBus bus;
    std::vector<std::string> calls;
};

// Stands in for a subscriber with a handler that takes no payload, like the initial-launch
// state that leaves the delivery of the game-loaded signal by unsubscribing itself.
struct Listener {
    Listener(engine::di::SignalBus& bus, std::vector<std::string>& calls, std::string name,
             bool leaves)
        : _bus(bus), _calls(calls), _name(std::move(name)), _leaves(leaves) {}
    void OnGameLoaded() {
        // The name is noted before leaving, so the delivery in which a listener unsubscribes still
        // counts.
        _calls.push_back(_name);
        if (_leaves)
            _bus.TryUnsubscribe<GameLoadedSignal>(this, &Listener::OnGameLoaded);
    }
    // Both references point into the fixture, which outlives the listeners made in a test body.
    engine::di::SignalBus& _bus;
    std::vector<std::string>& _calls;
    std::string _name;
    bool _leaves;
};

TEST_F(SignalDeliveryTest, HandlerThatUnsubscribesItselfLetsTheOthersBeCalled) {
    Listener store(bus, calls, "store", false);
    // The one that leaves stands between the other two on purpose: if its removal shifted the list
    // during the delivery, playtime could be skipped.
    Listener launch(bus, calls, "launch", true);
    Listener playtime(bus, calls, "playtime", false);
    for (Listener* l : {&store, &launch, &playtime})
        bus.Subscribe<GameLoadedSignal>(l, &Listener::OnGameLoaded);

    bus.Fire<GameLoadedSignal>();
    EXPECT_THAT(calls, ElementsAre("store", "launch", "playtime"));

    calls.clear();
    bus.Fire<GameLoadedSignal>();
    // The second delivery shows that the removal lasted and that the other two kept their order.
    EXPECT_THAT(calls, ElementsAre("store", "playtime"));
    // Leaving twice is harmless.
    bus.TryUnsubscribe<GameLoadedSignal>(&launch, &Listener::OnGameLoaded);
    // Three subscribed and one left, so a second attempt by launch must keep the count at 2.
    EXPECT_EQ(bus.SubscriberCount<GameLoadedSignal>(), 2u);
}

TEST_F(SignalDeliveryTest, DeclaredSignalWithoutSubscribersIsSilent) {
    // The capture must stay empty, so even a warning about an unheard signal would fail the test.
    engine::log::Capture capture;
    bus.Fire<DailyResetSignal>();
    bus.Fire(SaveGameSignal(false));
    bus.Fire<LanguageChangedSignal>();
    EXPECT_THAT(capture.Lines(), IsEmpty());
}

TEST_F(SignalDeliveryTest, PayloadsReachTheHandlerAsSent) {
    bus.Subscribe<SaveGameSignal>(this, [this](const SaveGameSignal& s) {
        calls.push_back(s.Persist() ? "persist" : "keep in memory");
    });
    bus.Subscribe<ResourceCollectedSignal>(this, [this](const ResourceCollectedSignal& s) {
        // Only whether the pointer is null is looked at, never what it points to, which is what
        // allows a made-up address below.
        calls.push_back((s.ResourceData() ? "kind " : "no kind ") + std::to_string(s.Amount()));
    });
    // A kind is only ever told apart by its address, so any address stands in for one here.
    auto* coin = reinterpret_cast<VornFramework::Data::ResourceData*>(&calls);

    bus.Fire<SaveGameSignal>();  // the plain request also writes the file
    bus.Fire(SaveGameSignal(false));
    bus.Fire(ResourceCollectedSignal(coin, 3));
    // A null kind with an amount of 0 is still delivered; the bus does not filter out such a
    // payload.
    bus.Fire(ResourceCollectedSignal(nullptr, 0));

    // The four notes follow the order of firing, although two signal types with separate handlers
    // take turns.
    EXPECT_THAT(calls, ElementsAre("persist", "keep in memory", "kind 3", "no kind 0"));
}

}  // namespace
}  // namespace VornFramework::Installers
