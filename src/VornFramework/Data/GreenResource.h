#pragma once
// The green resource kind; it adds nothing to ResourceData and tells the kinds apart in files.
#include "VornFramework/Data/ResourceData.h"

namespace VornFramework::Data {

class GreenResource : public ResourceData {};

}  // namespace VornFramework::Data
