/*
 * Checks world and local transforms across reparenting, and the hierarchy operations and lookups
 * built on them. The reparenting tests run once per entry of kPoses: SetUp builds grandparent,
 * parent and a separate root child, and the test body then does the SetParent call itself. The
 * lookup tests share one tree in which several objects have the same name, and the layer number
 * tells which of them was found.
 */
#include <string>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each component with a tolerance, because the values have been through float rotation
// and scaling and will not match exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct ParentPose {
    const char* name;
    Vector3 position;
    float rotation;
    Vector3 scale;
};

// Each pose adds one difficulty, so a failing name points to its cause: no change, translation,
// rotation, then uneven scale together with rotation.
const ParentPose kPoses[] = {
    {"Identity", {0, 0, 0}, 0, {1, 1, 1}},
    {"Moved", {10, -4, 2}, 0, {1, 1, 1}},
    {"Rotated", {3, 1, 0}, 90, {1, 1, 1}},
    {"ScaledAndRotated", {-2, 5, 1}, 30, {2, 0.5f, 1}},
};

class ReparentTest : public CoreFixture, public ::testing::WithParamInterface<ParentPose> {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The new parent hangs under a moved grandparent so world and local differ twice.
        GameObject* grandparent = GameObject::Create("grandparent");
        grandparent->transform().SetLocalPosition({1, 2, 0});
        grandparent->transform().SetLocalRotation(-15);
        parent_ = GameObject::Create("parent", grandparent);
        parent_->transform().SetLocalPosition(GetParam().position);
        parent_->transform().SetLocalRotation(GetParam().rotation);
        parent_->transform().SetLocalScale(GetParam().scale);
        // The child starts as a root, so its world and local values are equal until a test
        // reparents it.
        child_ = GameObject::Create("child");
        child_->transform().SetPosition({7, 3, 5});
        child_->transform().SetRotation(40);
    }

    GameObject* parent_ = nullptr;
    GameObject* child_ = nullptr;
};

TEST_P(ReparentTest, WorldPositionStays) {
    child_->SetParent(parent_);
    ExpectNear(child_->transform().position(), {7, 3, 5});
    EXPECT_NEAR(child_->transform().rotation(), 40, 1e-3f);
    // The parent's scale must be cancelled out by the child's local scale. Under ScaledAndRotated
    // the child would otherwise take on the parent's 2 by 0.5.
    ExpectNear(child_->transform().lossyScale(), {1, 1, 1});
    ExpectNear(parent_->transform().TransformPoint(child_->transform().localPosition()), {7, 3, 5});

    child_->SetParent(nullptr);
    ExpectNear(child_->transform().localPosition(), {7, 3, 5});
    EXPECT_NEAR(child_->transform().localRotation(), 40, 1e-3f);
}

TEST_P(ReparentTest, LocalPositionStays) {
    // Passing false keeps the local values instead of the world ones, so (7, 3, 5) is now read in
    // the parent's space and the child moves in the world.
    child_->SetParent(parent_, false);
    ExpectNear(child_->transform().localPosition(), {7, 3, 5});
    ExpectNear(child_->transform().position(), parent_->transform().TransformPoint({7, 3, 5}));
}

TEST_P(ReparentTest, ChildFollowsItsParent) {
    child_->SetParent(parent_);
    // Nothing on the child itself is changed below, so a new version shows that an ancestor's move
    // reaches its descendants.
    const auto version = child_->transform().version();
    parent_->transform().SetLocalPosition(GetParam().position + Vector3{1, 0, 0});
    EXPECT_NE(child_->transform().version(), version);
    // The parent's local position is measured in the grandparent's space, so the world step comes
    // from the grandparent's transform and not from the parent's own rotation or scale.
    const Vector3 step = parent_->parent()->transform().TransformVector({1, 0, 0});
    ExpectNear(child_->transform().position(), Vector3{7, 3, 5} + step);
    ExpectNear(child_->transform().InverseTransformPoint(child_->transform().position()),
               {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Poses, ReparentTest, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(info.param.name); });

class HierarchyTest : public CoreFixture {};

TEST_F(HierarchyTest, ParentingIntoItsOwnSubtreeIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // b is already a child of a, so this would close a loop. The call must leave both links as
    // they were and log one error.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(HierarchyTest, SiblingIndex) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject* c = GameObject::Create("c", parent);
    // The order goes from a, b, c to b, c, a here, to b, a, c after SetSiblingIndex(1), and to c,
    // b, a after SetAsFirstSibling.
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(parent->GetChild(2), a);
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent->GetChild(1), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->GetChild(3), nullptr);
}

struct FindCase {
    const char* path;
    const char* expectedTag;  // Layer tags tell same-named objects apart; null: not found.
};

class FindFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // UI
        //   Panel (1, no Button)
        //   Panel (2) / Button (3)
        //   Hidden (inactive) / Button (4)
        // Other / Panel (5) / Button (6)
        GameObject* ui = Tagged("UI", nullptr, 0);
        Tagged("Panel", ui, 1);
        Tagged("Button", Tagged("Panel", ui, 2), 3);
        GameObject* hidden = Tagged("Hidden", ui, 0);
        Tagged("Button", hidden, 4);
        hidden->SetActive(false);
        Tagged("Button", Tagged("Panel", Tagged("Other", nullptr, 0), 5), 6);
    }

    // Stores the tag as the layer and returns the object, so calls can be nested to build a branch
    // from the inside out.
    static GameObject* Tagged(const char* name, GameObject* parent, int tag) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLayer(tag);
        return object;
    }
};

class FindTest : public FindFixture, public ::testing::WithParamInterface<FindCase> {};

// "Panel/Button" has to pass over the first Panel, which has no Button, and go on to the second. A
// path without a leading slash may start below a root, while "/Panel/Button" must start at one and
// so finds nothing. An empty path or an empty segment matches nothing.
const FindCase kFinds[] = {
    {"Button", "3"},
    {"Panel/Button", "3"},
    {"UI/Panel/Button", "3"},
    {"/UI/Panel/Button", "3"},
    {"/Panel/Button", nullptr},
    {"Other/Panel/Button", "6"},
    {"Hidden/Button", nullptr},
    {"UI/Panel/Missing", nullptr},
    {"", nullptr},
    {"UI//Panel", nullptr},
};

TEST_P(FindTest, FindsActiveObjectsByNameOrPath) {
    GameObject* found = GameObject::Find(GetParam().path);
    if (!GetParam().expectedTag) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(std::to_string(found->layer()), GetParam().expectedTag);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FindTest, ::testing::ValuesIn(kFinds));

TEST_F(FindFixture, FindChildIncludesInactiveChildren) {
    GameObject* ui = GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->FindChild("Hidden/Button"), nullptr);
    EXPECT_EQ(ui->FindChild("Hidden/Button")->layer(), 4);
    EXPECT_EQ(ui->FindChild("Panel/Button")->layer(), 3);
    // The search starts at direct children, and every Button here is a grandchild of UI, so the
    // bare name fails although Find("Button") would succeed.
    EXPECT_EQ(ui->FindChild("Button"), nullptr);
}

}  // namespace
