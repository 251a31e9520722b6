// Timestamps read in the local zone, the stopwatch around a piece of work, and the opacity
// of a graphic.
#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "Utils/ImageExtension.h"
#include "Utils/LongExtensions.h"
#include "Utils/PerformanceCounter.h"
#include "engine/core/Math.h"

namespace Utils {
namespace {

using namespace std::chrono;

// Sets the process's time zone for one test and puts the old one back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            _previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

TEST(LongExtensionsTest, TimeStampIsReadInTheLocalZone) {
    struct Row {
        const char* zone;  // POSIX rules, so no zone database is needed
        std::int64_t timestamp;
        int year, month, day, hour, minute, second;
        int offsetMinutes;
    };
    const Row rows[] = {
        // The epoch is the evening before west of Greenwich.
        {"EST5", 0, 1969, 12, 31, 19, 0, 0, -300},
        {"UTC0", 0, 1970, 1, 1, 0, 0, 0, 0},
        {"JST-9", 0, 1970, 1, 1, 9, 0, 0, 540},
        {"NPT-5:45", 0, 1970, 1, 1, 5, 45, 0, 345},
        // 2024-07-01T12:34:56Z, in summer time and out of it.
        {"EST5EDT,M3.2.0,M11.1.0", 1719837296, 2024, 7, 1, 8, 34, 56, -240},
        {"EST5", 1719837296, 2024, 7, 1, 7, 34, 56, -300},
        // A second before the epoch, and a leap day.
        {"UTC0", -1, 1969, 12, 31, 23, 59, 59, 0},
        {"UTC0", 951825600, 2000, 2, 29, 12, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + std::to_string(row.timestamp));
        ZoneScope zone(row.zone);
        const LocalDateTime t = LongExtensions::TimeStampToDateTime(row.timestamp);
        EXPECT_EQ(t.instant.time_since_epoch().count(), row.timestamp);
        EXPECT_EQ(t.year, row.year);
        EXPECT_EQ(t.month, row.month);
        EXPECT_EQ(t.day, row.day);
        EXPECT_EQ(t.hour, row.hour);
        EXPECT_EQ(t.minute, row.minute);
        EXPECT_EQ(t.second, row.second);
        EXPECT_EQ(t.utcOffset, minutes{row.offsetMinutes});
        EXPECT_EQ(t.Date(), year_month_day{year{row.year} / row.month / row.day});
        EXPECT_EQ(t.TimeOfDay(), hours{row.hour} + minutes{row.minute} + seconds{row.second});
    }
}

TEST(LongExtensionsTest, TimeStampsBeyondTheCalendarAreHeldToItsEnds) {
    ZoneScope zone("UTC0");
    const LocalDateTime last = LongExtensions::TimeStampToDateTime(INT64_MAX);
    EXPECT_EQ(last.Date(), year{9999} / 12 / 31);
    EXPECT_EQ(last.TimeOfDay(), hours{23} + minutes{59} + seconds{59});
    const LocalDateTime first = LongExtensions::TimeStampToDateTime(INT64_MIN);
    EXPECT_EQ(first.Date(), year{1} / 1 / 1);
    EXPECT_EQ(first.TimeOfDay(), seconds{0});
}

TEST(PerformanceCounterTest, MeasuresTheActionOnce) {
    int runs = 0;
    steady_clock::duration inside{};
    const nanoseconds measured = PerformanceCounter::Measure([&] {
        ++runs;
        // Wait for the clock to move at least once, so there is a span to cover.
        const auto start = steady_clock::now();
        auto now = start;
        while (now == start) now = steady_clock::now();
        inside = now - start;
    });
    EXPECT_EQ(runs, 1);
    EXPECT_GT(inside.count(), 0);
    EXPECT_GE(measured, inside);
}

TEST(PerformanceCounterTest, EmptyActionMeasuresTheStopwatchAlone) {
    EXPECT_GE(PerformanceCounter::Measure({}).count(), 0);
    EXPECT_GE(PerformanceCounter::Measure(nullptr).count(), 0);
}

TEST(PerformanceCounterTest, ErrorOfTheActionReachesTheCaller) {
    EXPECT_THROW(PerformanceCounter::Measure([] { throw std::runtime_error("broken step"); }),
                 std::runtime_error);
}

// The least a graphic offers: a colour to read and write.
struct Swatch {
    engine::Color color() const { return _color; }
    void SetColor(engine::Color c) {
        _color = c;
        ++writes;
    }
    engine::Color _color;
    int writes = 0;
};

TEST(ImageExtensionTest, ChangeAlphaKeepsTheColourAndChains) {
    struct Row {
        engine::Color before;
        float alpha;
        engine::Color after;
    };
    const Row rows[] = {
        {{1, 0.5f, 0.25f, 1}, 0, {1, 0.5f, 0.25f, 0}},
        {{1, 0.5f, 0.25f, 0}, 1, {1, 0.5f, 0.25f, 1}},
        {{0, 0, 0, 0.3f}, 0.75f, {0, 0, 0, 0.75f}},
    };
    for (const Row& row : rows) {
        Swatch swatch{row.before};
        Swatch& result = ImageExtension::ChangeAlpha(swatch, row.alpha);
        EXPECT_EQ(&result, &swatch);
        EXPECT_EQ(swatch.color(), row.after);
        EXPECT_EQ(swatch.writes, 1);
    }
}

}  // namespace
}  // namespace Utils
