#pragma once
// Web addresses that live in the translation tables (the legal pages, the store page): they
// are configuration, so each is checked before anything hands it to the device.
#include <functional>
#include <string>
#include <string_view>

namespace VornFramework::Lobby {

/// What opens an address in the device's browser or store; returns whether it was opened.
/// Screens take the platform's unless a test hands them another.
using AddressOpener = std::function<bool(const std::string&)>;

/// Opens the address that the translation of `key` gives, through `opener` (the platform's
/// when empty). A key without a translation, or a translation that is not an http or https
/// address naming a host, is not opened: a warning that names `owner` and the key says so.
/// Returns whether the address was opened.
bool OpenTranslatedAddress(std::string_view key, const AddressOpener& opener,
                           std::string_view owner);

}  // namespace VornFramework::Lobby
