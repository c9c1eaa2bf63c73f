/*
 * Checks the order in which a frame visits drawables, and the alpha and camera each one receives.
 * Probe components paint nothing: their Draw() appends a record to a shared log, which the tests
 * read after Step(). Group components supply the depth and alpha of a render group. The last test
 * asks SceneOrder directly, since colliders leave nothing in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"
#include "engine/view/DrawContext.h"
#include "engine/view/Drawable.h"
#include "engine/view/RenderGroup.h"
#include "engine/view/SceneOrder.h"

namespace engine {
namespace {

struct DrawRecord {
    std::string name;
    float alpha;
    std::string camera;
};

// One log for the whole binary, so it outlives each test: SetUp() clears it, and a test that steps
// twice clears it in between to see the second frame alone.
std::vector<DrawRecord>& Log() {
    static std::vector<DrawRecord> log;
    return log;
}

class Probe : public Drawable {
public:
    // childAlpha affects what objects below this one receive, not the probe's own recorded alpha.
    explicit Probe(int depth = 0, float childAlpha = 1) : depth_(depth), childAlpha_(childAlpha) {}
    int sortingDepth() const override { return depth_; }
    float alphaForChildren() const override { return childAlpha_; }
    void Draw(DrawContext& context) override {
        Log().push_back({gameObject().name(), context.alpha, context.camera.gameObject().name()});
    }

private:
    int depth_;
    float childAlpha_;
};

class Group : public RenderGroup {
public:
    explicit Group(int depth, float alpha = 1) : alpha_(alpha) { SetDepth(depth); }
    float groupAlpha() const override { return alpha_; }
    // No clip rectangle, so these groups affect order and alpha only.
    std::optional<Rect> localClipRect() const override { return std::nullopt; }

private:
    float alpha_;
};

class SceneOrderTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Log().clear();
        camera_ = GameObject::Create("Main")->AddComponent<Camera>();
    }

    // The z is local, so under a parent it adds to the parent's own.
    static GameObject* Add(const std::string& name, GameObject* parent, int depth = 0,
                           float z = 0) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Probe>(depth);
        object->transform().SetLocalPosition({0, 0, z});
        return object;
    }

    static std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawRecord& record : Log()) names.push_back(record.name);
        return names;
    }

    Camera* camera_ = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(SceneOrderTest, GroupDepthThenDepthThenZThenHierarchy) {
    GameObject* back = GameObject::Create("BackPanel");
    back->AddComponent<Group>(0);
    GameObject* front = GameObject::Create("FrontPanel");
    front->AddComponent<Group>(1);
    // Created first and deepest, still behind everything of the front panel.
    Add("back-high", back, 100);
    // Group depth wins over the probe's own: -5 in group 1 draws after 100 in group 0. At equal
    // depth 3 the larger z draws first, and at equal depth and z a child comes right after its
    // parent, before the parent's next sibling.
    Add("front-low", front, -5);
    Add("front-mid-far", front, 3, 5);
    Add("front-mid-near", front, 3, -5);
    GameObject* parent = Add("front-parent", front, 7);
    Add("front-child", parent, 7);
    Add("front-sibling", front, 7);
    Step();
    EXPECT_EQ(Drawn(), (Names{"back-high", "front-low", "front-mid-far", "front-mid-near",
                              "front-parent", "front-child", "front-sibling"}));
}

TEST_F(SceneOrderTest, NestedGroupSortsByItsOwnDepthAndInheritsAlpha) {
    GameObject* outer = GameObject::Create("Outer");
    outer->AddComponent<Group>(5, 0.5f);
    GameObject* widget = GameObject::Create("widget", outer);
    widget->AddComponent<Probe>(1, 0.5f);
    GameObject* inner = GameObject::Create("Inner", widget);
    inner->AddComponent<Group>(-1);
    Add("inner-item", inner, 50);
    Add("plain", nullptr, 0);
    Step();
    // The inner group's -1 places its item first, despite the item's depth of 50 and the outer
    // group's 5. The ungrouped object falls between the two groups.
    ASSERT_EQ(Drawn(), (Names{"inner-item", "plain", "widget"}));
    // Group 0.5 x parent widget 0.5; the widget itself only gets the group's.
    EXPECT_FLOAT_EQ(Log()[0].alpha, 0.25f);
    EXPECT_FLOAT_EQ(Log()[1].alpha, 1.0f);
    EXPECT_FLOAT_EQ(Log()[2].alpha, 0.5f);
}

TEST_F(SceneOrderTest, CamerasDrawByDepthAndOnlyTheirLayers) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    overlay->SetDepth(5);
    overlay->SetCullingMask(Layers::Mask(Layers::UI));
    // Without a clear of its own, the overlay keeps what the main camera has drawn beneath it.
    overlay->SetClearFlags(CameraClear::Nothing);
    camera_->SetDepth(1);
    camera_->SetCullingMask(Layers::Mask(Layers::Default));
    GameObject* ui = Add("ui", nullptr);
    ui->SetLayer(Layers::UI);
    Add("world", nullptr);
    GameObject* hidden = Add("hidden", nullptr);
    // Layer 3 is in neither camera's mask, so this object stays out of the first frame.
    hidden->SetLayer(3);
    Step();
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].name, "world");
    EXPECT_EQ(Log()[0].camera, "Main");
    EXPECT_EQ(Log()[1].name, "ui");
    EXPECT_EQ(Log()[1].camera, "Overlay");

    Log().clear();
    overlay->SetCullingMask(Layers::Everything);
    Step();
    // Every camera that sees an object draws it.
    EXPECT_EQ(Drawn(), (Names{"world", "ui", "world", "hidden"}));
}

TEST_F(SceneOrderTest, InactiveObjectsAndDisabledDrawablesAreSkipped) {
    GameObject* parent = Add("parent", nullptr);
    Add("child", parent);
    Add("other", nullptr)->GetComponent<Probe>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Drawn(), (Names{"parent", "child"}));
    Log().clear();
    // Deactivating the parent takes the child with it, although the child itself was not touched.
    // "other" is still disabled, so the log stays empty.
    parent->SetActive(false);
    Step();
    EXPECT_TRUE(Log().empty());
}

TEST_F(SceneOrderTest, ObjectsKeptAcrossSceneLoadsAreFound) {
    // Depth 1 against 0 makes the kept object draw second although it was created first, which
    // shows that it is sorted together with the scene's objects.
    GameObject* kept = Add("kept", nullptr, 1);
    GameObject::DontDestroyOnLoad(kept);
    Add("scene", nullptr, 0);
    Step();
    EXPECT_EQ(Drawn(), (Names{"scene", "kept"}));
}

TEST_F(SceneOrderTest, CollidersTakeTheDepthOfWhatTheyCover) {
    GameObject* button = GameObject::Create("button");
    GameObject* label = Add("label", button, 9);
    // This object has its own group, so its depth of 50 must not count for the button, which lies
    // outside that group.
    Add("deeper-in-other-group", label, 50)->AddComponent<Group>(0);
    SceneOrder order;
    order.Collect(SceneOrder::Kind::Colliders);
    ASSERT_EQ(order.passes().size(), 1u);
    // The camera gets its pass even while there is no collider to put in it.
    EXPECT_TRUE(order.passes()[0].entries.empty());
    button->AddComponent<BoxCollider2D>();
    order.Collect(SceneOrder::Kind::Colliders);
    ASSERT_EQ(order.passes()[0].entries.size(), 1u);
    // The button draws nothing itself; its collider takes 9 from the label below it.
    EXPECT_EQ(order.passes()[0].entries[0].depth, 9);
}

}  // namespace
}  // namespace engine
