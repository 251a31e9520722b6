#include "Utils/LongExtensions.h"

#include <time.h>

#include <algorithm>
#include <ctime>

namespace Utils {
namespace {

using namespace std::chrono;

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z: the range a date-time can hold.
constexpr std::int64_t kMinTimestamp =
    sys_seconds{sys_days{year{1} / 1 / 1}}.time_since_epoch().count();
constexpr std::int64_t kMaxTimestamp =
    sys_seconds{sys_days{year{10000} / 1 / 1}}.time_since_epoch().count() - 1;

}  // namespace

LocalDateTime LongExtensions::TimeStampToDateTime(std::int64_t timestamp) {
    timestamp = std::clamp(timestamp, kMinTimestamp, kMaxTimestamp);

    LocalDateTime out;
    out.instant = sys_seconds{seconds{timestamp}};

    std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm parts{};
    if (localtime_r(&t, &parts)) {
        out.utcOffset = seconds{parts.tm_gmtoff};
    }
    // The fields are worked out from the offset so they always agree with `local`; when the
    // zone cannot be read the reading stays in UTC rather than failing.
    out.local = local_seconds{out.instant.time_since_epoch() + out.utcOffset};
    const auto dayStart = floor<days>(out.local);
    const year_month_day date{dayStart};
    const hh_mm_ss<seconds> time{out.local - dayStart};
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    return out;
}

}  // namespace Utils
