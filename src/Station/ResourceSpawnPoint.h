#pragma once
// One area a field spawner fills with resources before play starts.
#include "engine/content/FieldVisitor.h"
#include "engine/physics/BoxCollider.h"

namespace VornFramework::Data {
class ResourceData;
}

struct ResourceSpawnPoint {
    /// The area; only the lower-left corner of its bounds is used.
    engine::BoxCollider* SpawnArea = nullptr;
    /// The kind to place.
    VornFramework::Data::ResourceData* Resource = nullptr;
    int NumberOfResourcesToSpawn = 0;

    void Fields(engine::content::FieldVisitor& v);
};
