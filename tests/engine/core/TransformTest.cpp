#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Runtime.h"

using engine::GameObject;
using engine::Vec3;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct Hierarchy : ::testing::Test {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.CreateScene("T");
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    void SetUp() override {
        parent.transform().SetLocalPosition({10, 0, 1});
        parent.transform().SetLocalRotation(90);
        parent.transform().SetLocalScale({2, 2, 1});
        child.transform().SetLocalPosition({1, 0, 0.5f});
    }
};

TEST_F(Hierarchy, WorldValuesComposeThroughTheParent) {
    ExpectNear(child.transform().position(), {10, 2, 1.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});
    child.transform().SetPosition(Vec3{10, 4, 1.5f});
    ExpectNear(child.transform().localPosition(), {2, 0, 0.5f});
    auto up = child.transform().up();
    EXPECT_NEAR(up.x, -1, 1e-4);
    EXPECT_NEAR(up.y, 0, 1e-4);
}

// World values are kept between questions; every change above a transform must reach it.
// Each step reads the grandchild's world values first (so they are kept), makes one change,
// then compares them with the local matrices composed by hand.
TEST_F(Hierarchy, KeptWorldValuesFollowEveryChangeAbove) {
    GameObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 3, 0});
    GameObject& other = scene.CreateObject("other");
    other.transform().SetLocalPosition({-4, 6, 0});
    other.transform().SetLocalRotation(-30);

    auto composed = [](const engine::Transform& t) {
        engine::Affine2 m = t.LocalMatrix();
        for (const engine::Transform* p = t.parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
        return m;
    };
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Step> steps = {
        {"parent moved",
         [&] {
             parent.transform().SetLocalPosition({3, -2, 0});
         }},
        {"parent placed in the world",
         [&] {
             parent.transform().SetPosition(Vec3{7, 1, 0});
         }},
        {"parent turned", [&] { parent.transform().SetLocalRotation(45); }},
        {"parent turned in the world", [&] { parent.transform().SetRotation(-120); }},
        {"parent scaled",
         [&] {
             parent.transform().SetLocalScale({0.5f, 3, 1});
         }},
        {"middle moved",
         [&] {
             child.transform().SetLocalPosition({-1, 2, 0});
         }},
        {"middle re-parented", [&] { child.SetParent(&other, false); }},
        {"old parent moved after",
         [&] {
             parent.transform().SetLocalPosition({100, 100, 0});
         }},
        {"new parent turned",
         [&] {
             other.transform().SetLocalEulerAngles({0, 0, 75});
         }},
        {"middle made a root", [&] { child.SetParent(nullptr, true); }},
        {"grandchild re-parented deeper", [&] { grandchild.SetParent(&other, true); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        (void)grandchild.transform().position();
        step.apply();
        engine::Affine2 want = composed(grandchild.transform());
        const engine::Affine2& got = grandchild.transform().WorldMatrix();
        for (auto [g, w] : {std::pair{got.a, want.a},
                            {got.b, want.b},
                            {got.c, want.c},
                            {got.d, want.d},
                            {got.tx, want.tx},
                            {got.ty, want.ty}})
            EXPECT_NEAR(g, w, 1e-4f);
        ExpectNear(grandchild.transform().position(), {want.tx, want.ty, want.tz});
        engine::Vec3 back = grandchild.transform().InverseTransformPoint(
            grandchild.transform().TransformPoint({1, 2, 0}));
        ExpectNear(back, {1, 2, 0});
    }
}

// Marking does not look below a transform none of whose children was asked about since it
// was last marked. A question part way down must let the next change reach the rest again.
TEST_F(Hierarchy, AChangeAfterAQuestionPartWayDownStillReachesTheBottom) {
    GameObject& grandchild = scene.CreateObject("grandchild", &child);
    grandchild.transform().SetLocalPosition({0, 3, 0});
    ExpectNear(grandchild.transform().position(), {4, 2, 1.5f});

    parent.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().position(), {0, 2, 1.5f});  // the grandchild is not asked
    parent.transform().SetLocalRotation(0);
    ExpectNear(grandchild.transform().position(), {2, 6, 1.5f});

    parent.transform().SetLocalScale({1, 1, 1});
    child.transform().SetLocalPosition({1, 1, 0.5f});  // the middle changed, then asked
    ExpectNear(child.transform().position(), {1, 1, 1.5f});
    parent.transform().SetLocalPosition({5, 0, 1});
    ExpectNear(grandchild.transform().position(), {6, 4, 1.5f});
}

TEST_F(Hierarchy, ReparentingKeepsOrDropsWorldPlacement) {
    GameObject& other = scene.CreateObject("other");
    other.transform().SetLocalPosition({-5, -5, 0});
    child.SetParent(&other, true);
    ExpectNear(child.transform().position(), {10, 2, 1.5f});
    EXPECT_NEAR(child.transform().rotation(), 90, 1e-4);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});

    child.SetParent(&parent, false);
    ExpectNear(child.transform().localPosition(), {15, 7, 1.5f});
    EXPECT_EQ(parent.GetChild(0).name(), "child");

    child.SetParent(nullptr, true);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(scene.roots().back().get(), &child);
}

TEST_F(Hierarchy, SiblingIndexOrdersChildren) {
    GameObject& second = scene.CreateObject("second", &parent);
    GameObject& third = scene.CreateObject("third", &parent);
    EXPECT_EQ(third.siblingIndex(), 2);
    third.transform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0).name(), "third");
    EXPECT_EQ(child.siblingIndex(), 1);
    child.transform().SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(2).name(), "child");
    EXPECT_EQ(second.siblingIndex(), 1);
}

TEST_F(Hierarchy, FindByPathAndActivationFollowTheParents) {
    scene.CreateObject("grandchild", &child);
    EXPECT_EQ(scene.Find("parent/child/grandchild"), parent.Find("child/grandchild"));
    EXPECT_EQ(scene.Find("parent/nobody"), nullptr);
    EXPECT_EQ(parent.Find("child/grandchild")->Path(), "parent/child/grandchild");
    parent.SetActive(false);
    EXPECT_FALSE(scene.Find("parent/child/grandchild")->activeInHierarchy());
    EXPECT_TRUE(scene.Find("parent/child/grandchild")->activeSelf());
}

TEST_F(Hierarchy, AnObjectCannotBecomeItsOwnAncestor) {
    GameObject& grandchild = scene.CreateObject("grandchild", &child);
    parent.SetParent(&grandchild);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(grandchild.parent(), &child);
}

TEST_F(Hierarchy, ARectanglesBoundsFollowItsTurnedScaledCorners) {
    // The parent turns a quarter to the left, doubles and moves 10 along x.
    const engine::Affine2 m = parent.transform().WorldMatrix();
    const engine::Rect r{1, 0, 3, 1};  // x 1..4, y 0..1
    engine::Vec2 c[4];
    m.Corners(r, c);
    const engine::Vec2 expected[4] = {{10, 2}, {10, 8}, {8, 8}, {8, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, expected[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(c[i].y, expected[i].y, 1e-4) << "corner " << i;
    }
    engine::Rect b = m.Bounds(r);
    EXPECT_NEAR(b.x, 8, 1e-4);
    EXPECT_NEAR(b.y, 2, 1e-4);
    EXPECT_NEAR(b.width, 2, 1e-4);
    EXPECT_NEAR(b.height, 6, 1e-4);
    // A mirrored map still gives a box of positive size.
    engine::Affine2 mirror;
    mirror.a = -1;
    EXPECT_EQ(mirror.Bounds(r), (engine::Rect{-4, 0, 3, 1}));
}

}  // namespace
