#pragma once
// Lets content files name an ease field by its name ("ease": "OutQuint").
#include "engine/content/FieldVisitor.h"
#include "engine/tween/Ease.h"

namespace engine::content {

template <>
struct EnumNames<tween::Ease> {
    static constexpr bool defined = true;
    static inline const auto& names = tween::kEaseNames;
};

}  // namespace engine::content
