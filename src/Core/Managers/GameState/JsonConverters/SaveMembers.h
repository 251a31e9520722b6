#pragma once
// The top-level members of a saved game's text, each value still as text, so that a reader
// parses only the members it knows.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::Managers::GameState::JsonConverters {

/// One member of the top-level object; `value` points into the text it was split from.
struct SaveMemberText {
    std::string name;
    std::string_view value;
};

/// The members of the top-level object of `text` in document order; a name given twice keeps
/// its first place and takes its last value, as a parser builds an object. None when the top
/// level is not an object. The text must be JSON, except that a number may lie beyond the
/// range of any number type: such a number fails only the parsing of the member that holds
/// it. Throws SaveJson::parse_error, with the parser's own message, for text that is not
/// JSON in that sense or is nested too deep.
std::optional<std::vector<SaveMemberText>> SplitTopLevelMembers(std::string_view text);

}  // namespace Core::Managers::GameState::JsonConverters
