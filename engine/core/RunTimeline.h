#pragma once
// A run's figures over game time, for the summary `--stats` writes: at every mark of game
// time (one a second to begin with) it copies chosen members of the run summary, as they
// stand then, into one list per member. It holds at most `capacity` samples: when one more is
// due it drops every other sample and doubles the interval, so a run of any length keeps to
// the same memory and still spans the whole run, only more coarsely.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class RunSummary;

class RunTimeline {
public:
    /// One list of the timeline: `name` in the output, read from the summary at `member`, a
    /// JSON pointer ("/wallet/Coin"). A number or a text is copied; anything else, or a
    /// member not there (yet), gives null.
    struct Series {
        std::string name;
        std::string member;
    };

    /// Four hours at one sample a second.
    static constexpr std::size_t kDefaultCapacity = 4 * 3600;

    /// `capacity` is rounded down to an even count of at least 2; `interval` is the first
    /// spacing of the marks in seconds (above 0).
    explicit RunTimeline(std::vector<Series> series, std::size_t capacity = kDefaultCapacity,
                         double interval = 1.0);

    /// After every frame, with the game time so far: one sample for every mark passed since
    /// the last call (each with the summary as it is now). Time that stands still (a time
    /// scale of 0) passes no mark.
    void Advance(double gameTime, const RunSummary& summary);

    /// Samples held.
    std::size_t size() const { return _size; }
    /// The current spacing of the samples in seconds: the first interval times a power of 2.
    double interval() const { return _interval; }

    /// {"interval_seconds": s, "seconds": [...], <name>: [...], ...}: sample i was taken at
    /// (i + 1) * interval seconds of game time.
    nlohmann::ordered_json ToJson() const;

private:
    struct Cell {
        enum class Kind : std::uint8_t { None, Number, Text };
        Kind kind = Kind::None;
        std::uint32_t text = 0;  // into _texts
        double number = 0;
    };
    struct Column {
        std::string name;
        std::optional<nlohmann::ordered_json::json_pointer> member;  // none when malformed
        std::vector<Cell> cells;
    };

    void Take(const RunSummary& summary);
    void Halve();
    std::uint32_t TextIndex(const std::string& text);

    std::vector<Column> _columns;
    // Texts seen so far (a run's states are few), each kept once however often it is sampled.
    std::vector<std::string> _texts;
    std::size_t _capacity;
    std::size_t _size = 0;
    double _interval;
};

}  // namespace engine
