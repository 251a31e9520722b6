#pragma once
// Which side a horizontal slide enters from and leaves by.
#include "engine/content/FieldVisitor.h"

namespace Core::ViewManager::Animations {

/// `Forward` enters from the left, `Backward` from the right.
enum class HorizontalSlideDirection { Forward = 0, Backward = 1 };

}  // namespace Core::ViewManager::Animations

template <>
struct engine::content::EnumNames<Core::ViewManager::Animations::HorizontalSlideDirection> {
    static constexpr bool defined = true;
    using D = Core::ViewManager::Animations::HorizontalSlideDirection;
    static inline const std::vector<std::pair<D, const char*>> names = {{D::Forward, "Forward"},
                                                                        {D::Backward, "Backward"}};
};
