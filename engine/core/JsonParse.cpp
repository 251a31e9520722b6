#include "engine/core/JsonParse.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::size_t FindExcessiveNesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // whatever is escaped, it neither ends the string nor opens anything
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit)
                    return i;
                break;
            case ']':
            case '}':
                // A stray closing bracket is the parser's to report.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return std::string_view::npos;
}

std::string ExcessiveNestingMessage(std::size_t limit) {
    return fmt::format("arrays and objects nested deeper than {0} levels", limit);
}

void ThrowJsonFault(std::string_view text, const JsonFault& fault) {
    if (fault.kind == JsonFault::Kind::NumberOverflow)
        throw nlohmann::json::out_of_range::create(
            406, fmt::format("number overflow parsing '{0}'", fault.number), nullptr);
    // Lines and columns count from 1, as an editor shows them.
    const std::size_t offset = std::min(fault.offset, text.size());
    nlohmann::detail::position_t where;
    where.chars_read_total = offset + 1;
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n') + 1;  // 0 when there is no newline
    where.lines_read = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    where.chars_read_current_line = offset - lineStart + 1;
    const std::string what = fault.kind == JsonFault::Kind::TooDeep
                                 ? ExcessiveNestingMessage()
                                 : std::string("syntax error: ") + fault.what;
    throw nlohmann::json::parse_error::create(101, where, what, nullptr);
}

}  // namespace engine
