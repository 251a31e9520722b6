#include "engine/core/JsonParse.h"

#include <fmt/format.h>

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

}  // namespace engine
