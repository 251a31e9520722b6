#include "engine/core/RunTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/RunSummary.h"

namespace engine {

namespace {
// Game time adds up float frame times, which fall a little short of their decimal values
// (0.02f is a hair under 0.02); a frame that ends this close before a mark counts as reaching it.
constexpr double kMarkSlack = 1e-3;
// A run's texts are a handful of state names; past this many distinct ones a text reads null.
constexpr std::size_t kMaxTexts = 256;
// Whole numbers up to here are written as integers.
constexpr double kLargestWhole = 9007199254740992.0;  // 2^53

nlohmann::ordered_json NumberJson(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) <= kLargestWhole)
        return static_cast<std::int64_t>(v);
    if (!std::isfinite(v))
        return nullptr;
    return v;
}
}  // namespace

RunTimeline::RunTimeline(std::vector<Series> series, std::size_t capacity, double interval)
    : _capacity(std::max<std::size_t>(2, capacity - capacity % 2)),
      _interval(interval > 0 ? interval : 1.0) {
    for (Series& s : series) {
        Column column;
        column.name = std::move(s.name);
        try {
            column.member = nlohmann::ordered_json::json_pointer(s.member);
        } catch (const nlohmann::json::exception&) {
            log::Error("RunTimeline: '{0}' is no JSON pointer; the list '{1}' reads null", s.member,
                       column.name);
        }
        _columns.push_back(std::move(column));
    }
}

void RunTimeline::Advance(double gameTime, const RunSummary& summary) {
    while (gameTime + kMarkSlack >= static_cast<double>(_size + 1) * _interval) {
        if (_size == _capacity)
            Halve();
        else
            Take(summary);
    }
}

void RunTimeline::Take(const RunSummary& summary) {
    const nlohmann::ordered_json& data = summary.data();
    for (Column& column : _columns) {
        Cell cell;
        if (column.member && data.contains(*column.member)) {
            const nlohmann::ordered_json& v = data[*column.member];
            if (v.is_number()) {
                cell.kind = Cell::Kind::Number;
                cell.number = v.get<double>();
            } else if (v.is_string()) {
                cell.text = TextIndex(v.get_ref<const std::string&>());
                if (cell.text < _texts.size())
                    cell.kind = Cell::Kind::Text;
            }
        }
        column.cells.push_back(cell);
    }
    ++_size;
}

void RunTimeline::Halve() {
    // Sample i lies at (i + 1) * interval: the odd ones lie on the marks of twice the interval.
    for (Column& column : _columns) {
        std::size_t kept = 0;
        for (std::size_t i = 1; i < column.cells.size(); i += 2)
            column.cells[kept++] = column.cells[i];
        column.cells.resize(kept);
    }
    _size /= 2;
    _interval *= 2;
}

std::uint32_t RunTimeline::TextIndex(const std::string& text) {
    auto it = std::find(_texts.begin(), _texts.end(), text);
    if (it != _texts.end())
        return static_cast<std::uint32_t>(it - _texts.begin());
    if (_texts.size() >= kMaxTexts) {
        log::WarningOnce("RunTimeline: too many distinct texts; later new ones read null");
        return static_cast<std::uint32_t>(kMaxTexts);
    }
    _texts.push_back(text);
    return static_cast<std::uint32_t>(_texts.size() - 1);
}

nlohmann::ordered_json RunTimeline::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["interval_seconds"] = NumberJson(_interval);
    nlohmann::ordered_json seconds = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < _size; ++i)
        seconds.push_back(NumberJson(static_cast<double>(i + 1) * _interval));
    out["seconds"] = std::move(seconds);
    for (const Column& column : _columns) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Cell& cell : column.cells) {
            switch (cell.kind) {
                case Cell::Kind::Number:
                    list.push_back(NumberJson(cell.number));
                    break;
                case Cell::Kind::Text:
                    list.push_back(_texts[cell.text]);
                    break;
                case Cell::Kind::None:
                    list.push_back(nullptr);
                    break;
            }
        }
        out[column.name] = std::move(list);
    }
    return out;
}

}  // namespace engine
