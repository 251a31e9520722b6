/*
 * Ties each UI component class to the type name content files use for it. Some entries also chain
 * Op, which registers a method under a name of its own.
 */
#include "engine/ui/Register.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void RegisterUiComponents(content::ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<CanvasGroup>("CanvasGroup");
    // Both names are plain strings, independent of the C++ identifiers: renaming the class or
    // method leaves content valid, while changing a string breaks the files that use it.
    registry.Register<Image>("Image").Op("SetFillAmount", &Image::SetFillAmount);
    registry.Register<Text>("Text").Op("SetText", &Text::SetText);
    registry.Register<RectMask>("RectMask");
    registry.Register<Button>("Button").Op("Press", &Button::Press);
    registry.Register<Toggle>("Toggle").Op("SetIsOn", &Toggle::SetIsOn);
    registry.Register<Slider>("Slider").Op("SetValue", &Slider::SetValue);
    registry.Register<ScrollView>("ScrollView");
}

}  // namespace engine::ui
