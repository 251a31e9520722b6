#pragma once
// An instant read on the device's local clock: the instant itself, the local calendar date
// and time of day, and the zone's offset from UTC at that instant.
#include <chrono>

namespace Utils {

struct LocalDateTime {
    /// The instant, in UTC.
    std::chrono::sys_seconds instant{};
    /// The local wall-clock reading of the instant.
    std::chrono::local_seconds local{};
    /// Local time minus UTC at the instant (negative west of Greenwich).
    std::chrono::seconds utcOffset{0};

    int year = 1970;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59

    /// The local calendar date.
    std::chrono::year_month_day Date() const {
        return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)};
    }
    /// The local time of day, from midnight.
    std::chrono::seconds TimeOfDay() const {
        return local - std::chrono::floor<std::chrono::days>(local);
    }

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace Utils
