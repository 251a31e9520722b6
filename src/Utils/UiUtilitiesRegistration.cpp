/*
 * Ties four component types to the names content files use for them, so each string has to match
 * the spelling in those files.
 */
#include "Utils/UiUtilitiesRegistration.h"

#include "Utils/EnsureObjectDisabledOnCreation.h"
#include "Utils/InfiniteSpinner.h"
#include "Utils/SafeAreaScaler.h"
#include "Utils/ScrollDetect.h"

void RegisterUiUtilities(engine::content::ComponentRegistry& registry) {
    registry.Register<Utils::SafeAreaScaler>("SafeAreaScaler");
    registry.Register<Utils::InfiniteSpinner>("InfiniteSpinner");
    registry.Register<Utils::ScrollDetect>("ScrollDetect");
    registry.Register<Utils::EnsureObjectDisabledOnCreation>("EnsureObjectDisabledOnCreation");
}
