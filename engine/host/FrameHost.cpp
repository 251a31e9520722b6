/*
 * Assembles a runtime from the systems the options ask for and gives typed access to them. The
 * constructor opens the window, makes the audio engine, then adds each wanted system to the
 * runtime in frame order. The input system and the audio engine belong to the host, and the
 * runtime gets frame adapters built on them; the other systems are looked up in the runtime on
 * request.
 */
#include "engine/host/FrameHost.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioFrame.h"
#include "engine/content/SceneLoader.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine::host {

namespace {

// Stops the program with a message naming the absent part, in release builds too, instead of
// handing out a reference to nothing.
template <class T>
T& Present(const std::unique_ptr<T>& owned, const char* what) {
    if (!owned) {
        std::fprintf(stderr, "The frame host was made without %s\n", what);
        std::abort();
    }
    return *owned;
}

}  // namespace

FrameHost::FrameHost(HostOptions options)
    : _assets(options.assetRoot), _runtime(std::make_unique<Runtime>(options.seed)) {
    // Set before the first read through _assets, which may come below when the physics settings
    // are loaded.
    _assets.UsePrefetch(options.prefetch);
    const Systems wanted = options.systems;
    Runtime& rt = *_runtime;
    // The host's headless flag overrides whatever the window options carried, so the window and
    // the audio backend agree.
    options.window.headless = options.headless;

    // The window first: when it cannot be opened nothing else is worth making.
    std::unique_ptr<render::Window> window;
    if (Has(wanted, Systems::Renderer)) {
        std::string error;
        window = render::Window::Create(options.window, error);
        if (!window)
            throw std::runtime_error(error);
    }
    if (Has(wanted, Systems::Audio)) {
        _audio = std::make_unique<audio::AudioEngine>(
            audio::AudioEngine::CreateBackend(options.headless), options.assetRoot);
    }

    // The one place systems are added; the order is the order of every phase of the frame.
    if (Has(wanted, Systems::Input)) {
        _input = std::make_unique<input::InputSystem>();
        _input->SetScreenSize(options.window.width, options.window.height);
        Add<input::InputFrame>(*_input);
    }
    // Settings given in the options win; the asset files are consulted only when there are none.
    if (Has(wanted, Systems::Physics))
        Add<PhysicsWorld>(options.physics ? *options.physics : PhysicsSettings::Load(_assets));
    if (Has(wanted, Systems::Routines))
        Add<async::Scheduler>(rt);
    if (Has(wanted, Systems::Tweens))
        Add<tween::TweenManager>(rt);
    if (Has(wanted, Systems::Preferences)) {
        if (options.preferencesFile.empty())
            Add<platform::PreferenceStore>();
        else
            Add<platform::PreferenceStore>(options.preferencesFile);
    }
    if (Has(wanted, Systems::Scenes))
        Add<content::SceneLoader>(rt, _registry, _assets);
    // The engine was made earlier, but its adapter is added here to take its turn after the scene
    // loader.
    if (_audio)
        Add<audio::AudioFrame>(*_audio);
    // Added whatever systems were asked for, so screen() works without a renderer; it starts at
    // the requested window size.
    auto& screen = Add<render::Screen>(options.window.width, options.window.height);
    // The renderer takes over the window and is given the screen added just above, so the screen
    // must come first.
    if (window)
        Add<render::Renderer>(std::move(window), screen, options.assetRoot);
    if (Has(wanted, Systems::Interface))
        Add<ui::EventSystem>(rt);
}

FrameHost::~FrameHost() {
    // The runtime's systems were built on the input system, audio engine, registry and assets held
    // by this host, so they are destroyed while those still exist.
    _runtime.reset();
}

input::InputSystem& FrameHost::input() const {
    return Present(_input, "input");
}
audio::AudioEngine& FrameHost::audio() const {
    return Present(_audio, "audio");
}
PhysicsWorld& FrameHost::physics() const {
    return _runtime->System<PhysicsWorld>();
}
async::Scheduler& FrameHost::scheduler() const {
    return _runtime->System<async::Scheduler>();
}
tween::TweenManager& FrameHost::tweens() const {
    return _runtime->System<tween::TweenManager>();
}
platform::PreferenceStore& FrameHost::preferences() const {
    return _runtime->System<platform::PreferenceStore>();
}
content::SceneLoader& FrameHost::scenes() const {
    return _runtime->System<content::SceneLoader>();
}
render::Screen& FrameHost::screen() const {
    return _runtime->System<render::Screen>();
}
render::Renderer& FrameHost::renderer() const {
    return _runtime->System<render::Renderer>();
}
ui::EventSystem& FrameHost::events() const {
    return _runtime->System<ui::EventSystem>();
}

}  // namespace engine::host
