#pragma once
// The summary of a run that `--stats` writes at exit: members are set or appended to by
// whatever code feeds them (frames, states entered, scenes loaded, ...).
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class RunSummary {
public:
    void Set(const std::string& key, nlohmann::ordered_json value) {
        _data[key] = std::move(value);
    }
    /// Appends to a list member, creating it.
    void Append(const std::string& key, nlohmann::ordered_json value) {
        auto& list = _data[key];
        if (!list.is_array())
            list = nlohmann::ordered_json::array();
        list.push_back(std::move(value));
    }
    /// Adds to a counter member, creating it at 0.
    void Add(const std::string& key, double amount) {
        auto& v = _data[key];
        v = (v.is_number() ? v.get<double>() : 0.0) + amount;
    }
    const nlohmann::ordered_json& data() const { return _data; }

private:
    nlohmann::ordered_json _data = nlohmann::ordered_json::object();
};

}  // namespace engine
