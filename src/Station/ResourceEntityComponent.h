#pragma once
// Turns an entity's rewards into resources for the player: units that fly to the resource
// bar and count when they arrive, units dropped in the world to be picked up, or the whole
// amount counted at once just after a collect effect starts. Enemies drop theirs when they
// die, cars when they have refuelled.
//
// The units are handed out by routines on the wallet's object, which lives as long as the
// gameplay scene: a dropper handed back to its pool before its drop has run out still gives
// all of it. Units appear where the dropper is, or where it was last seen once it is gone.
#include <vector>

#include "VornFramework/Data/ResourceReward.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::di {
class Container;
}
namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}

class ResourceEntityComponent : public engine::Component {
public:
    void Fields(engine::content::FieldVisitor& v) {
        v.Field("_onCollectParticle", _onCollectParticle);
    }

    /// Container hook: the wallet, and the scope that makes copies of the collect effect.
    void Construct(VornFramework::Managers::Gameplay::ResourcesManager& resourcesManager,
                   engine::di::Container& diContainer);

    /// Starts one drop per reward, in list order; they all run side by side. A reward of no
    /// kind gives nothing (with a warning). A reward whose drop type is none of the three
    /// throws std::out_of_range: the drops already started go on, the later rewards are not
    /// started.
    void DropResources(const std::vector<VornFramework::Data::ResourceReward>& rewards);

private:
    void PlayCollectEffect(const VornFramework::Data::ResourceReward& reward);

    VornFramework::Managers::Gameplay::ResourcesManager* _resourcesManager = nullptr;
    engine::di::Container* _diContainer = nullptr;
    /// Editor: the effect of rewards counted at once; without one such rewards give nothing.
    engine::content::TemplateRef _onCollectParticle;
};
