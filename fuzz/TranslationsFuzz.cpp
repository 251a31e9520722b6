// Feeds arbitrary text to the translation table reader: it must never crash, and lookups
// after any load must answer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Core/Localization/Translation.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::log::SetEnabled(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Core::Localization::Translation::LoadFromText(text, Core::Localization::Language::En);
    (void)Core::Localization::Translation::Translate("lobby:settings:title");
    (void)Core::Localization::Translation::Translate("{{Dictionary.coins}} x");
    Core::Localization::Translation::Clear();
    return 0;
}
