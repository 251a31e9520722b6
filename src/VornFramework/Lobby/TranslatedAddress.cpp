/*
 * Looks up an address by translation key and opens it only after two checks: the key must have a
 * translation, and the platform must accept the text as an openable address. Each failed check
 * logs its own warning and returns false.
 */
#include "VornFramework/Lobby/TranslatedAddress.h"

#include <algorithm>
#include <cctype>

#include "Core/Localization/Translation.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace VornFramework::Lobby {

namespace {

// What the table gives for a key it does not hold: the key, lower-cased, in brackets.
bool IsMissingTranslation(std::string_view key, const std::string& text) {
    if (key.empty() || text == Core::Localization::Translation::UnknownTranslation)
        return true;
    // For the 19-character key "rate:us:url:android" the placeholder has 21 characters. The size
    // test also keeps the comparison below inside the text.
    if (text.size() != key.size() + 2 || text.front() != '[' || text.back() != ']')
        return false;
    // Only the key is lower-cased: "Rate:Us" matches "[rate:us]" but not "[Rate:Us]". The cast is
    // needed because tolower is undefined for negative char values.
    return std::equal(key.begin(), key.end(), text.begin() + 1, [](char k, char t) {
        return std::tolower(static_cast<unsigned char>(k)) == t;
    });
}

}  // namespace

bool OpenTranslatedAddress(std::string_view key, const AddressOpener& opener,
                           std::string_view owner) {
    std::string address = Core::Localization::Translation::Translate(key);
    if (IsMissingTranslation(key, address)) {
        engine::log::Warning("[{0}] No translation holds the address '{1}'; nothing is opened",
                             owner, key);
        return false;
    }
    if (!engine::platform::IsOpenableAddress(address)) {
        engine::log::Warning(
            "[{0}] The address '{1}' of '{2}' is not an http or https address with a host; "
            "it is not opened",
            owner, address, key);
        return false;
    }
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    return opener ? opener(address) : engine::platform::OpenAddress(address);
}

}  // namespace VornFramework::Lobby
