#pragma once
// Lays resources out in the level once, before its first frame: for each spawn point in
// turn, rows of eight a unit apart, starting 1.5 units right of and 1 unit above the lower-left
// corner of the point's area and growing upwards. The place in the row carries on from one
// point to the next, so a point after an unfinished row first fills that row's places (at its
// own positions). The area's size does not limit the layout.
#include <vector>

#include "Station/ResourceSpawnPoint.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace VornFramework::Managers::Gameplay {
class ResourcesManager;
}

class ResourceSpawner : public engine::Component {
public:
    /// Where the next resource goes (world).
    float x = 0;
    float y = 0;

    void Fields(engine::content::FieldVisitor& v) {
        v.Field("_resourceSpawnPoint", _resourceSpawnPoint);
    }

    /// Container hook: the wallet, which spawns the resources.
    void Construct(VornFramework::Managers::Gameplay::ResourcesManager& resourceManager) {
        _resourceManager = &resourceManager;
    }

protected:
    void OnFirstFrame() override;

private:
    std::vector<ResourceSpawnPoint> _resourceSpawnPoint;
    VornFramework::Managers::Gameplay::ResourcesManager* _resourceManager = nullptr;
};
