#pragma once
// The UI's component types for content files.
#include "engine/content/ComponentRegistry.h"

namespace engine::ui {

/// RectTransform, Canvas, CanvasScaler, CanvasGroup, Image, Text, RectMask, Button, Toggle,
/// Slider and ScrollView.
void RegisterUiComponents(content::ComponentRegistry& registry);

}  // namespace engine::ui
