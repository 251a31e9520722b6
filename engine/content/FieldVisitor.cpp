/*
 * Spells out where a read failed, by walking from nested visitors and list elements to the
 * outermost, and finds the members of a JSON object that no field took.
 */
#include "engine/content/FieldVisitor.h"

#include <algorithm>

namespace engine::content {

// Recurses from the element out to the named list: index 1 in index 0 of "keys" gives
// "keys[0][1]".
std::string FieldName::Text() const {
    if (!list)
        return std::string(member);
    return list->Text() + "[" + std::to_string(index) + "]";
}

std::string FieldVisitor::where() const {
    if (_outer)
        return _outer->where() + "." + _outerField->Text();
    if (_describe)
        return _describe(_context);
    return _ownWhere;
}

void FieldVisitor::FailExpected(const FieldName& field, const char* kind) const {
    std::string what = "expected ";
    what += kind;
    Fail(field, what);
}

void FieldVisitor::Fail(const std::string& field, const std::string& what) const {
    std::string msg = std::string(_file) + ": " + where();
    if (!field.empty())
        msg += ": field '" + field + "'";
    msg += ": " + what;
    throw ContentError(msg);
}

// Compares key addresses, not text, so the JSON object must stay unchanged while it is read.
bool FieldVisitor::WasSeen(const std::string* key) const {
    // The count runs on past the array: after 20 fields, 16 are in place and 4 in _seenMore.
    const std::size_t inPlace = std::min(_seenCount, _seen.size());
    return std::find(_seen.begin(), _seen.begin() + static_cast<std::ptrdiff_t>(inPlace), key) !=
               _seen.begin() + static_cast<std::ptrdiff_t>(inPlace) ||
           std::find(_seenMore.begin(), _seenMore.end(), key) != _seenMore.end();
}

// Call it after the fields are visited, or their members count as unknown.
void FieldVisitor::RejectUnknown(std::initializer_list<std::string_view> allowed) const {
    if (!_in || !_in->is_object())
        return;
    for (auto it = _in->begin(); it != _in->end(); ++it) {
        if (WasSeen(&it.key()) ||
            std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end())
            continue;
        Fail(it.key(), "unknown field");
    }
}

}  // namespace engine::content
