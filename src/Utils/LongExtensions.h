#pragma once
// Conversions of whole-second Unix timestamps.
#include <cstdint>

#include "Utils/LocalDateTime.h"

namespace Utils {

class LongExtensions {
public:
    /// The instant `timestamp` seconds after 1970-01-01 00:00:00 UTC, read in the device's
    /// local time zone (the TZ setting). Timestamps before 0001-01-01 or after 9999-12-31
    /// 23:59:59 UTC are held to those bounds.
    static LocalDateTime TimeStampToDateTime(std::int64_t timestamp);
};

}  // namespace Utils
