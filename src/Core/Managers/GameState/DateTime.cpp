/*
 * Converts between clock values, seconds, ticks of 100 ns and text. Range checks come before the
 * arithmetic they protect, so values that do not fit throw or are refused instead of overflowing.
 * The parser walks the text with one shared position that its two helpers move forward only on
 * success, and it stores the result last. The two formatters cut the fraction of a second in the
 * same way.
 */
#include "Core/Managers/GameState/DateTime.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Core::Managers::GameState {
namespace {

using namespace std::chrono;

constexpr std::int64_t kTicksPerSecond = Ticks::period::den;

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    // Requires `pos` to be at most the text's length. On failure neither `pos` nor `out` changes;
    // with the four digits or fewer asked for here, the value cannot overflow an int.
    if (pos + count > text.size())
        return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

}  // namespace

DateTime UtcNow() {
    return time_point_cast<Ticks>(system_clock::now());
}

DateTime DateTimeFromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kMinSeconds =
        duration_cast<std::chrono::seconds>(kMinDateTime.time_since_epoch()).count();
    constexpr std::int64_t kMaxSeconds =
        duration_cast<std::chrono::seconds>(kMaxDateTime.time_since_epoch()).count();
    // Checked before the multiplication: 253402300799, the last second of year 9999, becomes about
    // 2.5e18 ticks, which fits 64 bits, while an unchecked count could overflow.
    if (seconds < kMinSeconds || seconds > kMaxSeconds) {
        throw std::out_of_range(
            fmt::format("Unix time {0} lies outside the range of a date-time", seconds));
    }
    return DateTime{Ticks{seconds * kTicksPerSecond}};
}

TimeSpan TimeSpanFromSeconds(double seconds) {
    // Halves round away from zero. 1.0006 s gives 1000.6, so 1001 ms and 10,010,000 ticks.
    double milliseconds = std::round(seconds * 1000.0);
    // The ticks must fit a 64-bit count; the bound keeps the conversion below defined.
    constexpr double kLimit = 9.2e14;
    // One millisecond is 10,000 ticks, so the limit gives 9.2e18 ticks, just under the 64-bit
    // maximum of about 9.22e18. NaN needs the isfinite test, as it would pass the comparison.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > kLimit) {
        throw std::out_of_range(fmt::format("{0} seconds do not fit a time span", seconds));
    }
    return duration_cast<Ticks>(std::chrono::milliseconds{static_cast<std::int64_t>(milliseconds)});
}

std::string FormatDateTime(DateTime value) {
    // Rounding down, not towards zero, keeps the time of day positive before 1970: one tick before
    // the epoch is 1969-12-31 with 23:59:59.9999999 left over.
    const sys_days day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<Ticks> time{value - day};
    std::string text =
        fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                    time.hours().count(), time.minutes().count(), time.seconds().count());
    std::int64_t fraction = time.subseconds().count();
    if (fraction != 0) {
        // Padding to seven digits keeps the leading zeros that give the fraction its size: 1200
        // ticks become "0001200", then "00012". A nonzero fraction always leaves a digit to stop
        // at.
        std::string digits = fmt::format("{0:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    text += 'Z';
    return text;
}

bool TryParseDateTime(std::string_view text, DateTime& out) {
    size_t pos = 0;
    int yearValue = 0, monthValue = 0, dayValue = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, yearValue) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, monthValue) || !Expect(text, pos, '-') ||
        !ReadDigits(text, pos, 2, dayValue) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, minute) || !Expect(text, pos, ':') ||
        !ReadDigits(text, pos, 2, second)) {
        return false;
    }
    const year_month_day ymd{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                             day{static_cast<unsigned>(dayValue)}};
    // ok() knows month lengths and leap years, so 2023-02-29 is refused. Year 0 needs its own test
    // because the chrono calendar accepts it, and a leap second written as 60 is refused too.
    if (yearValue < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59)
        return false;

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Further digits are still consumed so that the zone can follow, but only seven count,
            // which also keeps `fraction` from overflowing.
            if (digits < 7)
                fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return false;
        // Scales a short fraction up to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5,000,000.
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
    }

    Ticks offset{0};
    if (pos < text.size()) {
        char zone = text[pos++];
        if (zone == 'Z') {
            // UTC as written.
        } else if (zone == '+' || zone == '-') {
            int offsetHours = 0, offsetMinutes = 0;
            if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
                !ReadDigits(text, pos, 2, offsetMinutes) || offsetHours > 23 ||
                offsetMinutes > 59) {
                return false;
            }
            offset = duration_cast<Ticks>(hours{offsetHours} + minutes{offsetMinutes});
            if (zone == '-')
                offset = -offset;
        } else {
            return false;
        }
    }
    if (pos != text.size())
        return false;

    const DateTime local = DateTime{sys_days{ymd}.time_since_epoch()} + hours{hour} +
                           minutes{minute} + seconds{second} + Ticks{fraction};
    // The written offset is how far local time runs ahead of UTC, so it is subtracted: 01:30 at
    // +02:00 is 23:30Z on the day before.
    const DateTime utc = local - offset;
    // The offset can push a valid local reading out of range, as with 0001-01-01T00:00:00+01:00.
    if (utc < kMinDateTime || utc > kMaxDateTime)
        return false;
    out = utc;
    return true;
}

std::string FormatTimeSpan(TimeSpan value) {
    std::string text;
    // The magnitude is taken on the unsigned count so that the most negative span stays defined.
    std::uint64_t ticks = static_cast<std::uint64_t>(value.count());
    if (value.count() < 0) {
        text += '-';
        // Unsigned negation wraps, so even the most negative count, -2^63, yields its magnitude
        // 2^63.
        ticks = 0 - ticks;
    }
    constexpr std::uint64_t kPerSecond = kTicksPerSecond;
    const std::uint64_t fraction = ticks % kPerSecond;
    std::uint64_t totalSeconds = ticks / kPerSecond;
    // Splits whole seconds into clock parts: 93,784 s is 1 day, 2 hours, 3 minutes and 4 seconds,
    // written "1:2:03:04".
    const std::uint64_t secondsPart = totalSeconds % 60;
    const std::uint64_t minutesPart = (totalSeconds / 60) % 60;
    const std::uint64_t hoursPart = (totalSeconds / 3600) % 24;
    const std::uint64_t daysPart = totalSeconds / 86400;
    if (daysPart != 0)
        text += fmt::format("{0}:", daysPart);
    text += fmt::format("{0}:{1:02}:{2:02}", hoursPart, minutesPart, secondsPart);
    if (fraction != 0) {
        std::string digits = fmt::format("{0:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.';
        text += digits;
    }
    return text;
}

}  // namespace Core::Managers::GameState
