#pragma once
// A 128-bit identifier, drawn at random, written as lower-case hexadecimal in groups.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core::Managers::GameState {

class Guid {
public:
    /// The empty identifier, all zeros.
    constexpr Guid() = default;

    /// A new random identifier (random version 4 layout) from the system's entropy source.
    static Guid NewGuid();

    /// Reads 32 hexadecimal digits of either case, plain or in the groups 8-4-4-4-12
    /// separated by hyphens, optionally inside braces or parentheses. False, with `out`
    /// untouched, for anything else.
    static bool TryParse(std::string_view text, Guid& out);

    /// The 36-character form: lower-case groups 8-4-4-4-12 separated by hyphens.
    std::string ToString() const;

    bool IsEmpty() const { return *this == Guid(); }
    bool operator==(const Guid&) const = default;

    /// The 16 bytes in the order their digits are written.
    const std::array<std::uint8_t, 16>& Bytes() const { return _bytes; }

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Core::Managers::GameState
