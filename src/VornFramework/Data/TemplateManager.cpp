/*
 * Hands the current variant to the event's subscribers and logs at each call, without comparing it
 * to an earlier one.
 */
#include "VornFramework/Data/TemplateManager.h"

#include "engine/core/Log.h"

namespace VornFramework::Data {

void TemplateManager::ChangeVariant() {
    if (setVatiant.HasSubscribers())
        setVatiant.Invoke(currentVariant);
    engine::log::Info("Template Variant Changed");
}

}  // namespace VornFramework::Data
