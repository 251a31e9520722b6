#pragma once
// Which side a vertical slide enters from and leaves by.
#include "engine/content/FieldVisitor.h"

namespace Core::ViewManager::Animations {

/// `Upwards` enters from below, `Downwards` from above.
enum class VerticalSlideDirection { Upwards = 0, Downwards = 1 };

}  // namespace Core::ViewManager::Animations

template <>
struct engine::content::EnumNames<Core::ViewManager::Animations::VerticalSlideDirection> {
    static constexpr bool defined = true;
    using D = Core::ViewManager::Animations::VerticalSlideDirection;
    static inline const std::vector<std::pair<D, const char*>> names = {
        {D::Upwards, "Upwards"}, {D::Downwards, "Downwards"}};
};
