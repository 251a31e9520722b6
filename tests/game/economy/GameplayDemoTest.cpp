// The shipped gameplay scene with the economy in it, loaded from its file.
#include "EconomyWorld.h"
#include "Station/Resource.h"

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

}  // namespace
}  // namespace economy_test
