/*
 * Offers the kind's picture as a content field and derives its name from the asset's path.
 */
#include "VornFramework/Data/ResourceData.h"

#include "engine/render/Sprite.h"

namespace VornFramework::Data {

void ResourceData::Fields(engine::content::FieldVisitor& v) {
    v.Field("resourceSprite", resourceSprite);
}

std::string ResourceData::KindName() const {
    const std::string& path = assetPath();
    auto slash = path.find_last_of('/');
    // For "Data/Coin" the last slash is at index 4, so the name starts at 5: "Coin". A path
    // without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace VornFramework::Data
