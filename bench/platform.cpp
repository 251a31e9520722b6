// Reading an input recording: a real-time run writes a frame time every frame and the bot's
// finger moves most frames, so an hour of play is some 400,000 lines. The reader must keep to
// time in proportion to the length (the complexity the benchmark reports).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/platform/InputScript.h"

namespace {

std::string Recording(long long frames) {
    std::string text = "# a recording\n";
    for (long long f = 1; f <= frames; ++f) {
        text += std::to_string(f) + " " + engine::platform::FrameTimeLine(0.0166f + f % 7 * 1e-4f);
        text += "\n" + std::to_string(f) + " finger move 0." + std::to_string(100000 + f % 900) +
                " 0.8125 1 1 0 0 1\n";
    }
    return text;
}

void BM_ParseRecording(benchmark::State& state) {
    const std::string text = Recording(state.range(0));
    std::vector<engine::platform::ScriptedEvent> events;
    std::vector<engine::platform::ScriptedFrameTime> times;
    std::string error;
    for (auto _ : state) {
        events.clear();
        times.clear();
        if (!engine::platform::ParseInputScript(text, events, error, &times))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(events.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseRecording)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity();

}  // namespace

BENCHMARK_MAIN();
