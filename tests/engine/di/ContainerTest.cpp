#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

using engine::di::Container;

namespace {

std::vector<std::string> g_hooks;

struct Clock {
    int now = 5;
};
struct ISetup {
    virtual ~ISetup() = default;
    virtual void Setup() = 0;
};
struct Stats : ISetup, engine::di::IInitializable, engine::di::IDisposable {
    Clock* clock = nullptr;
    explicit Stats(Container& c) : clock(&c.Resolve<Clock>()) {}
    void Setup() override { g_hooks.push_back("Stats.Setup"); }
    void Initialize() override { g_hooks.push_back("Stats.Initialize"); }
    void Dispose() override { g_hooks.push_back("Stats.Dispose"); }
};
struct Resets : ISetup, engine::di::IDisposable {
    void Setup() override { g_hooks.push_back("Resets.Setup"); }
    void Dispose() override { g_hooks.push_back("Resets.Dispose"); }
};
struct Quiet : engine::di::IInitializable {
    // Registered without its interfaces: the container must not drive its hook.
    void Initialize() override { g_hooks.push_back("Quiet.Initialize"); }
};
struct Machine {
    static inline int made = 0;
    int id = ++made;
};
struct Driver {
    Clock* clock = nullptr;
    std::vector<ISetup*> setups;
    std::unique_ptr<Machine> machine;
    Container* scope = nullptr;
    void Construct(Clock& c, std::vector<ISetup*> s, std::unique_ptr<Machine> m, Container& k) {
        clock = &c;
        setups = std::move(s);
        machine = std::move(m);
        scope = &k;
    }
};

TEST(Container, RegistrationKindsHooksAndInjection) {
    g_hooks.clear();
    Clock clock;
    Driver driver;
    {
        Container project;
        project.BindInstance(clock);
        project.BindInstance(driver);
        project.BindSingle<Stats, ISetup, engine::di::IInitializable, engine::di::IDisposable>();
        project.BindSingle<Resets, ISetup, engine::di::IDisposable>();
        project.BindSingle<Quiet>();
        project.BindPerRequest<Machine>();
        project.Build();
        project.Initialize();

        EXPECT_EQ(driver.clock, &clock);
        ASSERT_EQ(driver.setups.size(), 2u);
        for (auto* s : driver.setups) s->Setup();
        EXPECT_EQ(&project.Resolve<Stats>(), project.ResolveAll<ISetup>().front());
        EXPECT_EQ(project.Resolve<Stats>().clock, &clock);
        EXPECT_EQ(driver.scope, &project);

        auto a = project.Create<Machine>();
        auto b = project.Create<Machine>();
        EXPECT_NE(a->id, b->id) << "per request: a fresh one every time";
        EXPECT_NE(driver.machine->id, a->id);

        Container child(&project);
        Driver inScene;
        child.BindInstance(inScene);
        child.Build();
        EXPECT_EQ(inScene.clock, &clock) << "a child scope sees the project's services";
        EXPECT_EQ(child.TryResolve<Driver>(), &inScene);
        EXPECT_THROW(child.Resolve<float>(), engine::di::ResolveError);
    }
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"Stats.Initialize", "Stats.Setup", "Resets.Setup",
                                                 "Stats.Dispose", "Resets.Dispose"}));
}

struct Alarm {
    Clock* clock = nullptr;
    void Construct(Clock& c) { clock = &c; }
};

TEST(Container, AConstructThatCannotBeGivenItsArgumentsNamesTheClassAndTheService) {
    Container scope;
    Alarm alarm;  // asks for a clock nobody registered
    scope.BindInstance(alarm);
    try {
        scope.Build();
        ADD_FAILURE() << "built without the driver's collaborators";
    } catch (const engine::di::ResolveError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("(anonymous namespace)::Alarm"), std::string::npos) << what;
        EXPECT_NE(what.find("(anonymous namespace)::Clock"), std::string::npos) << what;
    }
}

struct Ping {
    int n;
};
struct Silent {};

struct Listener {
    std::vector<std::string>* log;
    engine::di::SignalBus* bus;
    std::string name;
    bool leave = false;
    void OnPing(const Ping& p) {
        log->push_back(name + std::to_string(p.n));
        if (leave)
            bus->TryUnsubscribe<Ping>(this, &Listener::OnPing);
    }
    void OnSilent() { log->push_back(name + "!"); }
};

TEST(SignalBus, DeliveryContract) {
    engine::di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    bus.DeclareSignal<Silent>();
    bus.Fire(Silent{});  // no subscriber: nothing happens

    std::vector<std::string> log;
    Listener a{&log, &bus, "a", true}, b{&log, &bus, "b"}, c{&log, &bus, "c"};
    bus.Subscribe<Ping>(&a, &Listener::OnPing);
    bus.Subscribe<Ping>(&b, &Listener::OnPing);
    bus.Subscribe<Ping>(&b, &Listener::OnPing);  // once at a time
    bus.Subscribe<Ping>(&c, &Listener::OnPing);
    bus.Subscribe<Silent>(&c, &Listener::OnSilent);
    bus.Fire(Ping{1});
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}))
        << "a leaves in its own delivery; others still called";
    log.clear();
    bus.Fire(Ping{2});
    EXPECT_EQ(log, (std::vector<std::string>{"b2", "c2"}));

    // A subscriber removed before its turn is skipped; one added is first called next time.
    log.clear();
    Listener d{&log, &bus, "d"};
    b.leave = false;
    struct Remover {
        engine::di::SignalBus* bus;
        Listener* victim;
        Listener* newcomer;
        void OnPing(const Ping&) {
            bus->TryUnsubscribe<Ping>(victim, &Listener::OnPing);
            bus->Subscribe<Ping>(newcomer, &Listener::OnPing);
        }
    } remover{&bus, &c, &d};
    bus.TryUnsubscribe<Ping>(&b, &Listener::OnPing);
    bus.Subscribe<Ping>(&remover, &Remover::OnPing);
    bus.Subscribe<Ping>(&b, &Listener::OnPing);
    bus.Fire(Ping{3});  // order: c, remover, b -> c is called before the removal
    EXPECT_EQ(log, (std::vector<std::string>{"c3", "b3"}));
    log.clear();
    bus.Fire(Ping{4});
    EXPECT_EQ(log, (std::vector<std::string>{"b4", "d4"}));
    bus.TryUnsubscribe<Ping>(&a, &Listener::OnPing);  // absent: silent
    bus.Fire(Silent{});
    EXPECT_EQ(log.back(), "c!");
}

TEST(SignalBus, AFaultyHandlerIsLoggedAndTheDeliveryGoesOn) {
    engine::di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    engine::log::Capture capture;
    std::vector<std::string> log;
    Listener before{&log, &bus, "before"}, after{&log, &bus, "after"};
    bus.Subscribe<Ping>(&before, &Listener::OnPing);
    bus.Subscribe<Ping>(&bus, [](const Ping& p) {
        if (p.n == 1)
            throw std::runtime_error("bad ping");
        throw 42;  // not even an exception class
    });
    bus.Subscribe<Ping>(&after, &Listener::OnPing);

    bus.Fire(Ping{1});
    bus.Fire(Ping{2});

    EXPECT_EQ(log, (std::vector<std::string>{"before1", "after1", "before2", "after2"}));
    ASSERT_EQ(capture.Lines().size(), 2u);
    for (const auto& line : capture.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_NE(line.text.find("Ping"), std::string::npos) << line.text;
    }
    EXPECT_NE(capture.Lines()[0].text.find("bad ping"), std::string::npos);
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 3u) << "the faulty handler stays subscribed";
}

}  // namespace
