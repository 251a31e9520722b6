#pragma once
// A marker on the wall's level-up art; it does nothing (it is a component, not a bus signal).
#include "engine/core/Component.h"

class WallUpgradeSignal : public engine::Component {};
