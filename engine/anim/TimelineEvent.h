#pragma once
// A moment of a timeline clip at which operations are called: editor-bound calls of
// (target path, component type, operation [, argument]).
#include "engine/content/EventList.h"
#include "engine/content/FieldVisitor.h"

namespace engine::anim {

struct TimelineEvent {
    float time = 0;
    content::EventList calls;

    void Fields(content::FieldVisitor& v) {
        v.Field("time", time);
        v.Field("calls", calls);
    }
};

}  // namespace engine::anim
