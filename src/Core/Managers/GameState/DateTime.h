#pragma once
// Date-times and time spans as the saved game keeps them, and their text forms.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core::Managers::GameState {

/// Steps of 100 ns, the finest the save file's date-times keep.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// An instant, counted from the Unix epoch in UTC and kept to 100 ns. Every date-time the
/// saved game holds is UTC; a local reading is only ever a matter of display.
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// A length of time, kept to 100 ns.
using TimeSpan = Ticks;

/// 0001-01-01T00:00:00Z: the value of a date-time that was never set.
inline constexpr DateTime kMinDateTime{
    std::chrono::sys_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

/// 9999-12-31T23:59:59.9999999Z: the last instant a date-time can hold.
inline constexpr DateTime kMaxDateTime{
    std::chrono::sys_days{std::chrono::year{10000} / 1 / 1}.time_since_epoch() - Ticks{1}};

/// The current time, from the device clock.
DateTime UtcNow();

/// The instant `seconds` after the Unix epoch. Throws std::out_of_range when it lies outside
/// [kMinDateTime, kMaxDateTime].
DateTime DateTimeFromUnixSeconds(std::int64_t seconds);

/// `seconds` as a time span rounded to the nearest millisecond. Throws std::out_of_range for
/// a value that is not a number or does not fit.
TimeSpan TimeSpanFromSeconds(double seconds);

/// The save file's form: "2024-03-05T07:08:09.1234567Z", the fraction without trailing zeros
/// and left out when it is zero. `value` must lie within [kMinDateTime, kMaxDateTime].
std::string FormatDateTime(DateTime value);

/// Reads "YYYY-MM-DDThh:mm:ss", an optional fraction of the second (digits past the seventh
/// are dropped) and an optional zone: "Z", "+hh:mm" or "-hh:mm" (converted to UTC); no zone
/// reads as UTC. False, with `out` untouched, for anything else or an impossible date.
bool TryParseDateTime(std::string_view text, DateTime& out);

/// The general short form of a time span: "[-][d:]h:mm:ss[.fffffff]", the day count only when
/// not zero and the fraction without trailing zeros ("0:01:40", "1:2:03:04.5").
std::string FormatTimeSpan(TimeSpan value);

}  // namespace Core::Managers::GameState
