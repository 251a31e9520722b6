#pragma once
// The persistent data folder: the save file and the preferences live here.
#include <filesystem>
#include <string>

namespace engine::platform {

/// The folder given on the command line, or SDL's per-user preference folder named
/// `folderName` ("~/.local/share/<folderName>/" on Linux). Created if missing; returns an
/// empty path with `error` set when it cannot be had.
std::filesystem::path ResolveDataFolder(const std::string& overridePath,
                                        const std::string& folderName, std::string& error);

/// Opens a web address in the user's browser. Only http and https addresses (the scheme in
/// any case) that name a host are opened; anything else is refused with a warning (returns
/// false) so a content or translation entry can never start a program or open a local file.
bool OpenAddress(const std::string& url);
/// True for an address OpenAddress would open.
bool IsOpenableAddress(const std::string& url);

}  // namespace engine::platform
