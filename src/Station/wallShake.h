#pragma once
// A marker on the wall's art; it does nothing.
#include "engine/core/Component.h"

class wallShake : public engine::Component {};
