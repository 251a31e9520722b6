#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::platform {

std::filesystem::path ResolveDataFolder(const std::string& overridePath,
                                        const std::string& folderName, std::string& error) {
    std::filesystem::path folder;
    if (!overridePath.empty()) {
        folder = overridePath;
    } else {
        assert(!folderName.empty());
        char* pref = SDL_GetPrefPath("", folderName.c_str());
        if (!pref) {
            error = std::string("no preference folder: ") + SDL_GetError();
            return {};
        }
        folder = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot use data folder " + folder.string() + ": " +
                (ec ? ec.message() : "not a folder");
        return {};
    }
    return folder;
}

bool IsOpenableAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    size_t schemeLength = lower.rfind("https://", 0) == 0  ? 8
                          : lower.rfind("http://", 0) == 0 ? 7
                                                           : 0;
    if (schemeLength == 0)
        return false;
    // No control characters or spaces: the address goes to the platform as it is.
    if (!std::none_of(url.begin(), url.end(),
                      [](unsigned char c) { return c < 0x21 || c == 0x7f; }))
        return false;
    // The host: what the authority (up to the path, query or fragment) holds after any
    // user part and before any port. "http://", "https:///x" and "http://me@:80" have none.
    size_t authorityEnd = url.find_first_of("/?#", schemeLength);
    if (authorityEnd == std::string::npos)
        authorityEnd = url.size();
    std::string_view authority(url.data() + schemeLength, authorityEnd - schemeLength);
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        return close != std::string_view::npos && close > 1;
    }
    return !authority.empty() && authority.front() != ':';
}

bool OpenAddress(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        log::Warning("Refused to open address: {0}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning("Could not open address {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::platform
