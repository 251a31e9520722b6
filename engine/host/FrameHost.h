#pragma once
// The frame host: one runtime and the systems of its frame, all added here, once, in this
// order. Every phase of the frame (engine/core/Runtime.h) calls the systems in this order:
//
//   input        devices updated from the events handed in, as the frame begins
//   physics      the Box2D step and then its contacts, in every physics step
//   routines     routines and tasks whose wait is over resume, after OnFrame
//   tweens       tweens and sequences move on, after the routines
//   preferences  the preference store writes itself at the frame's end when it is due
//   scenes       the scene loader: a scene's scope ends with it and is freed at the frame's end
//   audio        playback moves on by the frame's real time, at the frame's end
//   screen       the screen's size and safe area (no hooks of its own)
//   renderer     the screen's size from the window as the frame begins; drawing, last of all
//   interface    the pointer events handed in are dispatched as the frame begins
//
// So a frame begins with input, then the screen's size, then the pointer events, and ends
// with the preferences, the ended scopes and the audio, before the drawing. The app, every
// test whose frame needs a system and every benchmark builds its runtime here; nothing else
// can add a system (Runtime::SystemKey) and no system is added on demand. A system the
// options leave out stays missing: asking the host for it is a programmer error.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "engine/content/AssetDatabase.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Window.h"

namespace engine {
class PhysicsWorld;
namespace async {
class Scheduler;
}
namespace audio {
class AudioEngine;
}
namespace content {
class SceneLoader;
}
namespace input {
class InputSystem;
}
namespace platform {
class PreferenceStore;
}
namespace render {
class Renderer;
class Screen;
}  // namespace render
namespace tween {
class TweenManager;
}
namespace ui {
class EventSystem;
}
}  // namespace engine

namespace engine::host {

/// The systems a host can be made with; the screen is always there.
enum class Systems : unsigned {
    None = 0,
    Input = 1u << 0,
    Physics = 1u << 1,
    Routines = 1u << 2,
    Tweens = 1u << 3,
    Preferences = 1u << 4,
    Scenes = 1u << 5,
    Audio = 1u << 6,
    Renderer = 1u << 7,
    Interface = 1u << 8,
    All = (1u << 9) - 1,
};
constexpr Systems operator|(Systems a, Systems b) {
    return static_cast<Systems>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
/// Whether `set` holds `one`.
constexpr bool Has(Systems set, Systems one) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0;
}

struct HostOptions {
    Systems systems = Systems::All;
    /// Seeds the runtime's random source.
    std::uint64_t seed = 1;
    /// No display and no sound device: SDL's offscreen video driver and a silent output that
    /// still keeps time.
    bool headless = true;
    /// Scenes, templates, data assets, fonts, sounds and the project settings come from here.
    std::filesystem::path assetRoot = build::kAssetsDir;
    /// The window; its size is also the screen's without a renderer, and the input's screen.
    /// Its `headless` follows the one above.
    render::WindowOptions window{};
    /// The physics world's settings; without them, the project settings in the assets.
    std::optional<PhysicsSettings> physics{};
    /// The preference file; empty, the store lives in memory and is never written.
    std::filesystem::path preferencesFile{};
    /// JSON assets read ahead for the asset database (see AssetDatabase::UsePrefetch); null
    /// for none. Whoever gives it ends its use before it goes.
    content::JsonPrefetch* prefetch = nullptr;
};

class FrameHost {
public:
    /// Makes the runtime and adds the systems the options ask for, in the host's order.
    /// Throws std::runtime_error, with SDL's reason, when the window cannot be opened.
    explicit FrameHost(HostOptions options = {});
    /// The runtime goes first (scenes, then systems), then what its systems refer to.
    ~FrameHost();
    FrameHost(const FrameHost&) = delete;
    FrameHost& operator=(const FrameHost&) = delete;

    Runtime& runtime() { return *_runtime; }
    /// Runs one frame that lasted `frameSeconds` of real time.
    void Step(float frameSeconds) { _runtime->Step(frameSeconds); }

    /// What the scene loader builds from; there with or without the loader.
    content::ComponentRegistry& registry() { return _registry; }
    content::AssetDatabase& assets() { return _assets; }

    // The systems and what they drive; each is a programmer error when left out.
    input::InputSystem& input() const;
    PhysicsWorld& physics() const;
    async::Scheduler& scheduler() const;
    tween::TweenManager& tweens() const;
    platform::PreferenceStore& preferences() const;
    content::SceneLoader& scenes() const;
    audio::AudioEngine& audio() const;
    render::Screen& screen() const;
    render::Renderer& renderer() const;
    ui::EventSystem& events() const;

private:
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return _runtime->AddSystem<T>(Runtime::SystemKey{}, std::forward<Args>(args)...);
    }

    content::ComponentRegistry _registry;
    content::AssetDatabase _assets;
    std::unique_ptr<input::InputSystem> _input;
    std::unique_ptr<audio::AudioEngine> _audio;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace engine::host
