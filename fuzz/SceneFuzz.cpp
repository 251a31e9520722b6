// Feeds arbitrary text to the scene loader: a file it refuses must fail with a content
// error and leave nothing behind; a file it accepts must wake, run frames and unload.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/host/FrameHost.h"

namespace {

using engine::content::FieldVisitor;

enum class Mode { Idle, Busy };

struct Stats {
    int hits = 0;
    float best = 0;
    void Fields(FieldVisitor& v) {
        v.Field("hits", hits);
        v.Field("best", best);
    }
};

class Holder : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vec2 offset;
    engine::Color tint;
    Mode mode = Mode::Idle;
    engine::GameObject* target = nullptr;
    Holder* friend_ = nullptr;
    engine::content::EventList onFire;
    std::vector<int> steps;
    Stats stats;

    void Fields(FieldVisitor& v) {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mode", mode);
        v.Field("target", target);
        v.Field("friend", friend_);
        v.Field("onFire", onFire);
        v.Field("steps", steps);
        v.Field("stats", stats);
    }
    void Add(int n) { count += n; }

protected:
    void OnFrame() override {
        if (count % 7 == 3)
            onFire.Invoke();
        if (friend_ && friend_->count > 1000)
            gameObject().Destroy();
    }
};

}  // namespace

template <>
struct engine::content::EnumNames<Mode> {
    static constexpr bool defined = true;
    static inline const std::vector<std::pair<Mode, const char*>> names = {{Mode::Idle, "Idle"},
                                                                           {Mode::Busy, "Busy"}};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::log::SetEnabled(false), true);
    (void)quiet;
    // Parsed as the asset database parses scene files, nesting limit included.
    auto file =
        engine::ParseJsonOrDiscarded(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file.is_discarded())
        return 0;
    engine::host::FrameHost host(
        {.systems = engine::host::Systems::Scenes, .assetRoot = SIEGE_FUZZ_ASSETS});
    engine::Runtime& runtime = host.runtime();
    host.registry().Register<Holder>("Holder").Op("Add", &Holder::Add);
    engine::content::SceneLoader& loader = host.scenes();
    try {
        engine::Scene& scene = loader.LoadSceneFromJson(file, "Fuzz", "fuzz.json", nullptr);
        for (int i = 0; i < 3; ++i) runtime.Step(0.02f);
        runtime.UnloadScene(scene);
    } catch (const engine::content::ContentError&) {
        if (!runtime.scenes().empty())
            __builtin_trap();  // a refused file left a scene behind
    }
    return 0;
}
