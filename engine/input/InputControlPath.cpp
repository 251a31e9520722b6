/*
 * Parses textual control paths and matches them against devices and their controls. Parse cuts the
 * text at slashes and hands each part to ParseComponent; the first result describes the device,
 * the others one path segment each. Matching then compares these components with a control's
 * segments in step, after or before the device test, and Resolve gathers the matching controls of
 * one device. A parsed path holds only its own strings, so it can be tested against different
 * devices.
 */
#include "engine/input/InputControlPath.h"

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

bool WildcardMatch(std::string_view pattern, std::string_view text) {
    // Greedy match with backtracking to the last star: linear for the short names here.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        // The star is tested before the literal comparison, so a '*' in the pattern is a wildcard
        // even where the text holds a '*' too. It first stands for nothing, and `mark` remembers
        // where its run began.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && AsciiLower(pattern[p]) == AsciiLower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The last star takes one more character and matching resumes just behind it. With
            // "a*c" and "abcc", the star first takes "b"; the pattern then ends at the first 'c'
            // with text left over, so the star grows to "bc" and the second 'c' completes the
            // match.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may stand for nothing, so "touch*" matches "touch"; any other leftover
    // pattern means the text was too short.
    return p == pattern.size();
}

// Scans one part from left to right and fills `out` as it goes, so on failure `out` may be partly
// filled. Plain runs are appended to one name, even when brackets stand between them, while a
// repeated layout or usage replaces the earlier one.
bool InputControlPath::ParseComponent(std::string_view text, Component& out, std::string& error) {
    if (text.empty()) {
        error = "empty path component";
        return false;
    }
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '<' || c == '{') {
            char close = c == '<' ? '>' : '}';
            size_t end = text.find(close, i + 1);
            if (end == std::string_view::npos) {
                error = std::string("missing '") + close + "'";
                return false;
            }
            std::string inner(text.substr(i + 1, end - i - 1));
            if (inner.empty()) {
                error = c == '<' ? "empty layout name" : "empty usage name";
                return false;
            }
            (c == '<' ? out.layout : out.usage) = std::move(inner);
            i = end + 1;
        } else if (c == '#' && i + 1 < text.size() && text[i + 1] == '(') {
            // A display name, for editors only.
            size_t end = text.find(')', i + 2);
            if (end == std::string_view::npos) {
                error = "missing ')'";
                return false;
            }
            i = end + 1;
        } else if (c == '>' || c == '}' || c == ')') {
            error = std::string("unexpected '") + c + "'";
            return false;
        } else {
            // A run of plain characters goes into the name at once.
            size_t end = text.find_first_of("<{#>})", i + 1);
            if (end == std::string_view::npos)
                end = text.size();
            out.name.append(text, i, end - i);
            i = end;
        }
    }
    return true;
}

std::optional<InputControlPath> InputControlPath::Parse(std::string_view text, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) -> std::optional<InputControlPath> {
        if (error)
            *error = "bad control path \"" + std::string(text) + "\": " + message;
        return std::nullopt;
    };
    InputControlPath path;
    path._text = std::string(text);
    std::string_view rest = text;
    bool byName = false;
    if (!rest.empty() && rest.front() == '/') {
        byName = true;
        rest.remove_prefix(1);
    }
    // Split at '/' outside brackets, so a display name may hold a slash; the first part names
    // the device, each later one a control.
    size_t start = 0;
    int depth = 0;
    bool first = true;
    // The extra pass at rest.size() closes the last part. A trailing slash therefore yields an
    // empty part, which ParseComponent rejects: "<Gamepad>/" is an error, not a path for devices
    // only.
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || (rest[i] == '/' && depth == 0)) {
            std::string_view part = rest.substr(start, i - start);
            start = i + 1;
            if (first) {
                first = false;
                if (part.empty())
                    return fail("no device");
                if (!ParseComponent(part, path._device, why))
                    return fail(why);
                Component& device = path._device;
                // This test precedes the name checks because a bare "*" is read as a name, which
                // would otherwise be refused without a leading slash.
                if (device.name == "*" && device.layout.empty() && device.usage.empty()) {
                    device.anyDevice = true;
                    device.name.clear();
                } else if (!byName && !device.name.empty()) {
                    return fail("the device must be \"<Layout>\", \"*\" or \"/Name\"");
                } else if (byName && device.name.empty()) {
                    return fail("no device name after '/'");
                }
                continue;
            }
            Component c;
            if (!ParseComponent(part, c, why))
                return fail(why);
            path._controls.push_back(std::move(c));
        } else if (rest[i] == '(' || rest[i] == '<' || rest[i] == '{') {
            // The depth only decides where to split and does not pair bracket kinds;
            // ParseComponent looks for the proper closing character.
            ++depth;
        } else if ((rest[i] == ')' || rest[i] == '>' || rest[i] == '}') && depth > 0) {
            --depth;
        }
    }
    return path;
}

bool InputControlPath::MatchesDevice(const InputDevice& device) const {
    if (_device.anyDevice)
        return true;
    // The tests are cumulative: a layout and a name given together must both fit. The name may
    // hold wildcards, so "/Game*" fits a device named "Gamepad1".
    if (!_device.layout.empty() && !device.IsOfLayout(_device.layout))
        return false;
    if (!_device.name.empty() && !WildcardMatch(_device.name, device.Name()))
        return false;
    // Devices carry no usages of their own, so a device usage never matches.
    if (!_device.usage.empty())
        return false;
    return true;
}

// Requires `depth` to be below the control's segment count, which ControlsMatch ensures by
// comparing the counts first.
bool InputControlPath::ComponentMatches(const Component& c, const InputControl& control,
                                        size_t depth) const {
    const std::vector<std::string>& segments = control.Segments();
    if (!c.name.empty() && !WildcardMatch(c.name, segments[depth]))
        return false;
    if (c.layout.empty() && c.usage.empty())
        return true;
    // Layouts and usages belong to the control at this depth, which need not exist as a
    // control of its own ("touch3" is only a folder of controls).
    const InputControl* level = &control;
    // Above the last segment the component describes a parent, found by its path: for
    // "leftStick/up" at depth 0 the prefix is "leftStick". Without such a control, a layout or
    // usage cannot match.
    if (depth + 1 < segments.size()) {
        std::string prefix;
        for (size_t i = 0; i <= depth; ++i) {
            if (i)
                prefix.push_back('/');
            prefix += segments[i];
        }
        level = control.Device().FindControl(prefix);
        if (!level)
            return false;
    }
    if (!c.layout.empty() && !EqualsIgnoreCase(c.layout, level->Layout())) {
        // A key is a kind of button.
        if (!(EqualsIgnoreCase(c.layout, "Button") && EqualsIgnoreCase(level->Layout(), "Key"))) {
            return false;
        }
    }
    if (!c.usage.empty() && !level->HasUsage(c.usage))
        return false;
    return true;
}

bool InputControlPath::ControlsMatch(const InputControl& control) const {
    if (_controls.empty() || control.Segments().size() != _controls.size())
        return false;
    for (size_t i = 0; i < _controls.size(); ++i) {
        if (!ComponentMatches(_controls[i], control, i))
            return false;
    }
    return true;
}

bool InputControlPath::Matches(const InputControl& control) const {
    // The segment test comes first and rejects most mismatches by count or name before the device
    // is looked at.
    return ControlsMatch(control) && MatchesDevice(control.Device());
}

std::vector<InputControl*> InputControlPath::Resolve(const InputDevice& device) const {
    std::vector<InputControl*> out;
    if (_controls.empty() || !MatchesDevice(device))
        return out;
    // The device matched once for all its controls.
    for (auto& c : device.Controls()) {
        // The pointers refer to controls the device owns, so the result must not be used after the
        // device is removed.
        if (ControlsMatch(*c))
            out.push_back(c.get());
    }
    return out;
}

}  // namespace engine::input
