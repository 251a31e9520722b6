#pragma once
// How much of a resource kind something gives, and how it reaches the player: entities list
// their rewards, and a pay-in circle's price is one.
#include <utility>
#include <vector>

#include "VornFramework/Data/ResourceData.h"
#include "engine/content/FieldVisitor.h"

namespace VornFramework::Data {

struct ResourceReward {
    enum class DropType {
        /// Each unit flies to the resource bar and is counted when it arrives.
        FlyToUI = 0,
        /// Each unit lands in the world and waits to be picked up.
        DropInWorldSpace = 1,
        /// The whole amount is counted at once, just after a collect effect starts.
        PlayFX = 2,
    };

    DropType dropType = DropType::FlyToUI;
    ResourceData* resource = nullptr;
    int amount = 0;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("dropType", dropType);
        v.Field("resource", resource);
        v.Field("amount", amount);
    }
};

}  // namespace VornFramework::Data

template <>
struct engine::content::EnumNames<VornFramework::Data::ResourceReward::DropType> {
    static constexpr bool defined = true;
    using D = VornFramework::Data::ResourceReward::DropType;
    static inline const std::vector<std::pair<D, const char*>> names = {
        {D::FlyToUI, "FlyToUI"}, {D::DropInWorldSpace, "DropInWorldSpace"}, {D::PlayFX, "PlayFX"}};
};
