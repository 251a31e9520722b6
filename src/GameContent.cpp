#include "GameContent.h"

void RegisterGameContent(engine::content::ComponentRegistry& registry,
                         engine::content::AssetDatabase& assets) {
    (void)registry;
    (void)assets;
}
