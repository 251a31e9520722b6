#pragma once
// The red resource kind; it adds nothing to ResourceData and tells the kinds apart in files.
#include "VornFramework/Data/ResourceData.h"

namespace VornFramework::Data {

class RedResource : public ResourceData {};

}  // namespace VornFramework::Data
