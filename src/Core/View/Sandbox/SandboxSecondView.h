#pragma once
// The second main screen of the views sandbox scene; switching it in replaces the first.
#include "Core/ViewManager/UIView.h"

namespace Core::View::Sandbox {

class SandboxSecondView : public ViewManager::UIView {};

}  // namespace Core::View::Sandbox
