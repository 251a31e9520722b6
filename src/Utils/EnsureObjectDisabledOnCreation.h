#pragma once
// Hides an object that is left visible in the content files for editing.
#include "engine/core/Component.h"

namespace Utils {

/// Deactivates its own scene object when it is created (the first time the object is
/// active), so the object and its children are hidden at run time until code shows them.
class EnsureObjectDisabledOnCreation : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Utils
