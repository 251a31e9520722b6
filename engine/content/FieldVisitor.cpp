#include "engine/content/FieldVisitor.h"

#include <algorithm>

namespace engine::content {

void FieldVisitor::FailExpected(const std::string& field, const char* kind) const {
    std::string what = "expected ";
    what += kind;
    Fail(field, what);
}

void FieldVisitor::Fail(const std::string& field, const std::string& what) const {
    std::string msg = _file + ": " + _where;
    if (!field.empty())
        msg += ": field '" + field + "'";
    msg += ": " + what;
    throw ContentError(msg);
}

void FieldVisitor::RejectUnknown(const std::set<std::string>& allowed) const {
    if (!_in || !_in->is_object())
        return;
    for (auto it = _in->begin(); it != _in->end(); ++it) {
        if (std::find(_seen.begin(), _seen.end(), &it.key()) != _seen.end() ||
            allowed.count(it.key()))
            continue;
        Fail(it.key(), "unknown field");
    }
}

}  // namespace engine::content
