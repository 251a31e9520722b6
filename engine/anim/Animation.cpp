#include "engine/anim/Animation.h"

namespace engine::anim {

void Animation::Fields(content::FieldVisitor& v) {
    v.Field("name", name);
    v.Field("duration", duration);
    v.Field("parts", parts);
}

const Animation& Animation::Empty() {
    static const Animation empty = [] {
        Animation a;
        a.name = "<empty>";
        return a;
    }();
    return empty;
}

}  // namespace engine::anim
