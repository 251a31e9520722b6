#pragma once
// Which colour variant of the game's templates is in use. An editor control changes it; the
// change is announced to whoever wants to repaint.
#include <functional>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"

namespace VornFramework::Data {

enum class TemplateVariant { basic = 0, color_1 = 1 };

/// The variants' data asset, one for the gameplay scene's scope.
class TemplateManager : public engine::content::DataAsset {
public:
    /// Editor: the variant in use.
    TemplateVariant currentVariant = TemplateVariant::basic;

    /// Raised by ChangeVariant with the variant in use. Shared by every holder of the asset.
    engine::Event<TemplateVariant> setVatiant;

    void Fields(engine::content::FieldVisitor& v) override {
        v.Field("currentVariant", currentVariant);
    }

    /// Announces the variant in use (when anyone listens) and logs the change.
    void ChangeVariant();
};

}  // namespace VornFramework::Data

template <>
struct engine::content::EnumNames<VornFramework::Data::TemplateVariant> {
    static constexpr bool defined = true;
    using T = VornFramework::Data::TemplateVariant;
    static inline const std::vector<std::pair<T, const char*>> names = {{T::basic, "basic"},
                                                                        {T::color_1, "color_1"}};
};
