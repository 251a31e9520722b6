#pragma once
// The first main screen of the views sandbox scene.
#include "Core/ViewManager/UIView.h"

namespace Core::View::Sandbox {

class SandboxMainView : public ViewManager::UIView {};

}  // namespace Core::View::Sandbox
