/*
 * Checks the back-to-front order of drawables, with and without sorting groups. Each table row
 * describes some rigs, which the parameterised test turns into a scene, builds the order from the
 * runtime's live components and compares object names with the expected list. The same scene then
 * serves to compare the pairwise question with the full order, and to build a second time. A
 * separate test changes groups and layers step by step on one pair of sprites.
 */
#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RowName.h"

using namespace engine;
using namespace engine::render;

namespace {

struct Part {
    const char* name;
    int order;
    float y = 0;              // local to the rig
    const char* inside = "";  // the name of a sub-group of the rig it hangs under, if any;
                              // the rig's own name: drawn by the rig's root itself
};
// A nested group under the rig's root. Parts join it by giving its name in `inside`, so names
// within a rig must differ.
struct SubGroup {
    const char* name;
    int order;
};
// One root object with its parts. `groupOrder` and `groupEnabled` have an effect only when
// `grouped` is true, while the sub-groups are made either way.
struct RigSetup {
    const char* name;
    float y;
    bool grouped;
    int groupOrder;
    std::vector<Part> parts;
    std::vector<SubGroup> subGroups = {};
    bool groupEnabled = true;
};
// The expected names are those of the objects holding the renderers, so a part drawn by the root
// itself appears under the rig's name.
struct Case {
    const char* name;
    std::vector<RigSetup> rigs;
    std::vector<std::string> backToFront;
};

// A player whose hand is ordered above everything, standing behind a zombie.
RigSetup Player(float y, bool grouped, int order = 0) {
    return {"P", y, grouped, order, {{"P.body", 0}, {"P.hand", 5}}};
}
RigSetup Zombie(float y, bool grouped) {
    return {"Z", y, grouped, 0, {{"Z.body", 0}, {"Z.arm", 2}}};
}

const std::vector<Case>& Cases() {
    // Lower sorting orders are drawn first, and at equal order the higher y comes first. In the
    // first row both bodies have order 0, so P at y = 0 precedes Z at y = -1; then come the arm
    // with 2 and the hand with 5. With both rigs grouped, the roots are compared instead, and the
    // hand's 5 counts only among P's own parts.
    static const std::vector<Case> cases = {
        {"LooseHandOverZombieInFront",
         {Player(0, false), Zombie(-1, false)},
         {"P.body", "Z.body", "Z.arm", "P.hand"}},
        {"GroupedPlayerBehindZombie",
         {Player(0, true), Zombie(-1, true)},
         {"P.body", "P.hand", "Z.body", "Z.arm"}},
        {"GroupedPlayerInFront",
         {Player(-1, true), Zombie(0, true)},
         {"Z.body", "Z.arm", "P.body", "P.hand"}},
        {"GroupOrderBeatsHeight",
         {Player(0, true, 1), Zombie(-1, true)},
         {"Z.body", "Z.arm", "P.body", "P.hand"}},
        {"OneGroupAmongLooseParts",
         {Player(0, true), Zombie(-1, false)},
         {"P.body", "P.hand", "Z.body", "Z.arm"}},
        {"SideBySideLooseInterleave",
         {{"A", 0, false, 0, {{"A.body", 0}, {"A.arm", 3}}},
          {"B", 0, false, 0, {{"B.body", 1}, {"B.arm", 4}}}},
         {"A.body", "B.body", "A.arm", "B.arm"}},
        {"SideBySideGroupedTiesByMakingOrder",
         {{"A", 0, true, 0, {{"A.body", 0}, {"A.arm", 3}}},
          {"B", 0, true, 0, {{"B.body", 1}, {"B.arm", 4}}}},
         {"A.body", "A.arm", "B.body", "B.arm"}},
        {"InsideAGroupHeightDecides",
         {{"A", 0, true, 0, {{"A.head", 0, 1.0f}, {"A.leg", 0, -1.0f}, {"A.torso", 0, 0.0f}}}},
         {"A.head", "A.torso", "A.leg"}},
        {"NestedGroupSortsInsideItsParent",
         {{"P",
           0,
           true,
           0,
           {{"P.body", 0},
            {"P.blade", 9, 0, "P.weapon"},
            {"P.grip", 0, 0, "P.weapon"},
            {"P.hand", 2}},
           {{"P.weapon", 1}}},
          Zombie(-1, true)},
         {"P.body", "P.grip", "P.blade", "P.hand", "Z.body", "Z.arm"}},
        {"ADrawableBesideItsGroupSitsInIt",
         {{"P", 0, true, 0, {{"P", 9, 0, "P"}, {"P.hand", 5}}}, Zombie(-1, true)},
         {"P.hand", "P", "Z.body", "Z.arm"}},
        {"DisabledGroupGathersNothing",
         {{"P", 0, true, 0, {{"P.body", 0}, {"P.hand", 5}}, {}, false}, Zombie(-1, true)},
         {"P.body", "Z.body", "Z.arm", "P.hand"}},
    };
    return cases;
}

class DrawOrderCases : public testing::TestWithParam<Case> {};

std::string NameOf(Drawable* d) {
    // Drawable gives no way to its object here, so this casts across to Component. The drawable
    // must be a component as well, or the cast yields null.
    return dynamic_cast<Component*>(d)->gameObject().name();
}

}  // namespace

TEST_P(DrawOrderCases, DrawsBackToFront) {
    const Case& c = GetParam();
    Runtime runtime{7};
    Scene& scene = runtime.CreateScene("Test");
    SortingLayers layers;
    for (const RigSetup& rig : c.rigs) {
        GameObject& root = scene.CreateObject(rig.name);
        root.transform().SetPosition(Vec3{0, rig.y, 0});
        if (rig.grouped) {
            auto& g = root.AddComponent<SortingGroup>();
            g.sortingOrder = rig.groupOrder;
            // A disabled group stays on the object but must leave the parts sorting as loose ones.
            g.SetEnabled(rig.groupEnabled);
        }
        // Sub-groups are made before the parts, so that the parts can find their parent by name.
        std::vector<GameObject*> subs;
        for (const SubGroup& sub : rig.subGroups) {
            GameObject& o = scene.CreateObject(sub.name, &root);
            o.AddComponent<SortingGroup>().sortingOrder = sub.order;
            subs.push_back(&o);
        }
        for (const Part& part : rig.parts) {
            // The renderer goes on the root, beside its group. The part's own name and y are not
            // used in this case, since no child object is made.
            if (std::string(part.inside) == rig.name) {
                root.AddComponent<SpriteRenderer>().sortingOrder = part.order;
                continue;
            }
            // An empty `inside` matches no sub-group, which leaves the part directly under the
            // root.
            GameObject* parent = &root;
            for (GameObject* s : subs)
                if (s->name() == part.inside)
                    parent = s;
            GameObject& o = scene.CreateObject(part.name, parent);
            // The offset is local, so a part's world height is the rig's y plus its own.
            o.transform().SetLocalPosition(Vec3{0, part.y, 0});
            o.AddComponent<SpriteRenderer>().sortingOrder = part.order;
        }
    }

    DrawOrder order;
    order.Build(runtime.liveComponents(), layers);
    std::vector<std::string> names;
    for (Drawable* d : order.drawables()) names.push_back(NameOf(d));
    EXPECT_EQ(names, c.backToFront);

    // The one-off question agrees with the frame's order: nothing is after what follows it.
    const auto& drawn = order.drawables();
    // Checks each pair once, the earlier one first. The answer must be false for ties too, as with
    // side-by-side rigs whose order comes only from the order of making.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(DrawOrder::DrawnAfter(*drawn[i], *drawn[j], layers))
                << NameOf(drawn[i]) << " said to be over " << NameOf(drawn[j]);

    // A second build over the same scene gives the same order (buffers are reused).
    order.Build(runtime.liveComponents(), layers);
    std::vector<std::string> again;
    for (Drawable* d : order.drawables()) again.push_back(NameOf(d));
    EXPECT_EQ(again, c.backToFront);
}

INSTANTIATE_TEST_SUITE_P(Groups, DrawOrderCases, testing::ValuesIn(Cases()), test::RowName());

TEST(DrawOrder, TellsWhichOfTwoIsInFront) {
    Runtime runtime{7};
    Scene& scene = runtime.CreateScene("Test");
    SortingLayers layers;
    GameObject& player = scene.CreateObject("P");
    auto& hand = scene.CreateObject("P.hand", &player).AddComponent<SpriteRenderer>();
    hand.sortingOrder = 5;
    GameObject& zombie = scene.CreateObject("Z");
    zombie.transform().SetPosition(Vec3{0, -1, 0});
    auto& arm = scene.CreateObject("Z.arm", &zombie).AddComponent<SpriteRenderer>();
    // Both are loose here, so order 5 beats order 0 although the zombie stands lower.
    EXPECT_TRUE(DrawOrder::DrawnAfter(hand, arm, layers));
    auto& group = player.AddComponent<SortingGroup>();
    zombie.AddComponent<SortingGroup>();
    // With a group on each root the hand's 5 no longer counts outside its rig. Both groups have
    // the default order, so the lower root, at y = -1, is in front.
    EXPECT_TRUE(DrawOrder::DrawnAfter(arm, hand, layers));
    EXPECT_FALSE(DrawOrder::DrawnAfter(hand, arm, layers));
    // The comparison is strict: a drawable is not after itself.
    EXPECT_FALSE(DrawOrder::DrawnAfter(hand, hand, layers));
    group.sortingLayer = "Foreground";
    // The layer is compared before the height, so moving the whole group to a later layer puts the
    // hand back in front.
    EXPECT_TRUE(DrawOrder::DrawnAfter(hand, arm, layers));
}
