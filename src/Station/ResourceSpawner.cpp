#include "Station/ResourceSpawner.h"

#include "VornFramework/Data/ResourceData.h"
#include "VornFramework/Managers/Gameplay/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
constexpr int kRowLength = 8;
constexpr float kStartRight = 1.5f;
constexpr float kStartUp = 1.0f;
constexpr float kSpacing = 1.0f;
constexpr float kSpawnDepth = 1.0f;
}  // namespace

void ResourceSpawnPoint::Fields(engine::content::FieldVisitor& v) {
    v.Field("SpawnArea", SpawnArea);
    v.Field("Resource", Resource);
    v.Field("NumberOfResourcesToSpawn", NumberOfResourcesToSpawn);
}

void ResourceSpawner::OnFirstFrame() {
    int inRow = 0;
    for (const ResourceSpawnPoint& point : _resourceSpawnPoint) {
        if (!point.SpawnArea || !point.Resource) {
            engine::log::Warning("ResourceSpawner on {0}: a spawn point has no {1}",
                                 gameObject().Path(), point.SpawnArea ? "resource kind" : "area");
            continue;
        }
        engine::Rect bounds = point.SpawnArea->bounds();
        x = bounds.x + kStartRight;
        y = bounds.y + kStartUp;
        for (int i = 0; i < point.NumberOfResourcesToSpawn; ++i) {
            _resourceManager->SpawnResource({x, y, kSpawnDepth}, point.Resource, false);
            x += kSpacing;
            if (++inRow == kRowLength) {
                y += kSpacing;
                x = bounds.x + kStartRight;
                inRow = 0;
            }
        }
    }
}
