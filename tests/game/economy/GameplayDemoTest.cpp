// The shipped gameplay scene with the economy in it, loaded from its file.
#include "EconomyWorld.h"
#include "Station/Resource.h"
#include "Station/WallManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace economy_test {
namespace {

class GameplayDemo : public EconomyWorld {
protected:
    void SetUp() override {
        scene = &loader->LoadScene("Gameplay-Demo", &outer);
        wallet = Get<ResourcesManager>("Economy");
        Step(kFrame);
    }
    int Lying(ResourceData* kind) const {
        int n = 0;
        for (Resource* r : scene->Find("Economy/Resources")->GetComponentsInChildren<Resource>())
            n += r->resourceData() == kind && r->IsCollectable() ? 1 : 0;
        return n;
    }
};

TEST_F(GameplayDemo, TheFieldNearTheStartHoldsSixteenCoinsAndEightGreens) {
    EXPECT_EQ(Lying(coin), 16);
    EXPECT_EQ(Lying(green), 8);
    EXPECT_EQ(summary.data()["wallet"], nlohmann::ordered_json::object());
}

TEST_F(GameplayDemo, TheWallStandsAtFortyAndItsRepairButtonIsBound) {
    auto* wall = Get<WallManager>("WallManager");
    EXPECT_EQ(Get<engine::ui::Text>("WallManager/Health/Label")->text, "40 / 40 HP");
    EXPECT_EQ(Get<engine::ui::Text>("WallManager/Repair/Cost")->text, "20");
    EXPECT_EQ(summary.data()["wall_health"], 40);
    for (int i = 0; i < 5; ++i) wall->DealDamage(1);
    wallet->CollectResources(red, 20);
    Get<engine::ui::Button>("WallManager/Repair")->Press();
    EXPECT_EQ(wall->currentWallHealth(), 40);
    EXPECT_EQ(wallet->PeekResourceAmount(red), 0);
    EXPECT_EQ(Get<engine::ui::Text>("WallManager/Repair/Cost")->text, "30");
}

}  // namespace
}  // namespace economy_test
