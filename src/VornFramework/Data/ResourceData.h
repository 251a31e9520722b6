#pragma once
// A resource kind. Each kind is one data asset, and the asset itself is the kind: the wallet,
// rewards, prices and signals all point at it.
#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldVisitor.h"

namespace engine::render {
class Sprite;
}

namespace VornFramework::Data {

class ResourceData : public engine::content::DataAsset {
public:
    /// Editor: the kind's picture, on world resources and in the interface.
    engine::render::Sprite* resourceSprite = nullptr;

    void Fields(engine::content::FieldVisitor& v) override;

    /// The kind's name as the run summary shows it: its asset's file name ("Coin").
    std::string KindName() const;
};

}  // namespace VornFramework::Data
