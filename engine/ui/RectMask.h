#pragma once
// Clips the drawing of its element's descendants to its rectangle, and lets pointers hit
// them only inside it (the viewport of a scroll view).
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
