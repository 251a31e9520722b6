#pragma once
// The pop-up of the views sandbox scene, shown over whichever main screen is in.
#include "Core/ViewManager/UIView.h"

namespace Core::View::Sandbox {

class SandboxPopupView : public ViewManager::UIView {};

}  // namespace Core::View::Sandbox
