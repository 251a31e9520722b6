// Feeds arbitrary text to the input-action definition reader: it must never crash, and
// whatever it accepts must load into an input system and update without trouble.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::log::SetEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto result = engine::input::InputActionAsset::Parse(text, "fuzz.json");
    if (result.asset) {
        engine::input::InputSystem system;
        system.SetScreenSize(540, 960);
        system.AddAsset(*result.asset);
        result.asset->Enable();
        system.Update(0.0);
        system.Update(0.02);
        system.RemoveAsset(*result.asset);
    }
    return 0;
}
