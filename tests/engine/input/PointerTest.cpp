/*
 * Drives pointer input against box colliders and checks which object is hit and which events it
 * receives, in order. Box builds a collider at a world position, Listen attaches callbacks that
 * append "name:event" to events_, and At converts world coordinates to the pixels InputDriver
 * expects. A tap or drag then leaves a full trace in events_ to compare. The HitTest cases look at
 * the ordering and clipping beneath this directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/HitTest.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerListener.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"
#include "engine/view/RenderGroup.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// A bare render group with a fixed clip rectangle and full alpha. Tests use it to cut colliders
// off, and also to carry a depth.
class ClipGroup : public RenderGroup {
public:
    explicit ClipGroup(Rect clip) : clip_(clip) {}
    float groupAlpha() const override { return 1; }
    std::optional<Rect> localClipRect() const override { return clip_; }

private:
    Rect clip_;
};

// Objects are unit squares on a camera of 100 pixels per unit centred on the screen, so
// world (x, y) is at screen (360 + 100 x, 640 - 100 y).
class PointerTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The orthographic size is half the visible height: 640 pixels at 100 per unit give 6.4.
        GameObject::Create("Main")->AddComponent<Camera>()->SetOrthographicSize(6.4f);
    }

    // The position is in world space even when a parent is given. With listen set to false the box
    // still takes hits but records nothing.
    GameObject* Box(const std::string& name, Vector2 at, GameObject* parent = nullptr,
                    bool listen = true) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetPosition(at);
        object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        if (listen) Listen(*object, false);
        return object;
    }

    // Without drags the drag callbacks stay unset, which is what lets a drag pass on to a parent
    // that has them.
    void Listen(GameObject& object, bool drags) {
        PointerListener& l = PointerListener::Get(object);
        const std::string name = object.name();
        // Returns a callback for one event kind. It holds its own copy of the name, because the
        // local string is gone by the time an event arrives.
        auto record = [this, name](const char* what) {
            return
                [this, name, what](const PointerEvent&) { events_.push_back(name + ":" + what); };
        };
        l.onDown = record("down");
        l.onUp = record("up");
        l.onClick = record("click");
        l.onEnter = record("enter");
        l.onExit = record("exit");
        if (drags) {
            l.onBeginDrag = record("begin");
            l.onDrag = [this, name](const PointerEvent& e) {
                events_.push_back(name + ":drag");
                dragged_ += e.delta;
            };
            l.onEndDrag = record("end");
        }
    }

    // Screen y grows downwards, so world y is subtracted: At(2, 0) is (560, 640) and At(0, 1.5) is
    // (360, 490).
    static Vector2 At(float x, float y) { return {360 + 100 * x, 640 - 100 * y}; }

    Events events_;
    Vector2 dragged_;
};

TEST_F(PointerTest, TapIsDownUpAndClick) {
    Box("A", {0, 0});
    InputDriver::Press(At(0, 0));
    EXPECT_EQ(input().pressed(), GameObject::Find("A"));
    InputDriver::MoveTo(At(0.05f, 0));  // a little wobble still clicks
    InputDriver::Release(At(0.05f, 0));
    EXPECT_EQ(events_, (Events{"A:enter", "A:down", "A:up", "A:click"}));
    EXPECT_EQ(input().pressed(), nullptr);
    // Called without an id the pointer acts as the mouse, which goes on hovering after the
    // release; a lifted finger does not.
    EXPECT_EQ(input().hovered(), GameObject::Find("A"));
}

TEST_F(PointerTest, SlidingOffMovesHoverAndCancelsTheClick) {
    Box("A", {0, 0});
    Box("B", {2, 0});
    InputDriver::Drag(At(0, 0), At(2, 0));
    // The release still goes to A, where the press began, and not to B under the pointer. Neither
    // of them gets a click.
    EXPECT_EQ(events_, (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(PointerTest, DragsGoToTheNearestDragHandlerAbove) {
    GameObject* list = GameObject::Create("List");
    // List has no collider of its own, so it can only receive drags that start on its child Item.
    Listen(*list, true);
    Box("Item", {0, 0}, list);
    // Three steps of 50 pixels. The first ends on Item's edge and still counts as inside, so
    // Item:exit comes with the second step. The deltas add up to -150, negative because up the
    // screen means smaller y.
    InputDriver::Drag(At(0, 0), At(0, 1.5f), 3);
    EXPECT_EQ(events_, (Events{"Item:enter", "Item:down", "List:begin", "List:drag", "Item:exit",
                               "List:drag", "List:drag", "Item:up", "List:end"}));
    EXPECT_NEAR(dragged_.y, -150, 0.5f);
    EXPECT_NEAR(dragged_.x, 0, 0.5f);

    // A handler's drag within the click distance still takes the click away.
    events_.clear();
    InputDriver::Drag(At(0, 0), At(0, 0.2f), 2);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "Item:click"), 0);
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "List:end"), 1);
}

TEST_F(PointerTest, FingerLeavesWhenLifted) {
    Box("A", {0, 0});
    InputDriver::Press(At(0, 0), 0);
    InputDriver::Release(At(0, 0), 0);
    EXPECT_EQ(events_, (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
    EXPECT_EQ(input().hovered(0), nullptr);
}

TEST_F(PointerTest, FrontMostColliderInDrawOrderGetsThePoint) {
    GameObject* back = Box("Back", {0, 0});
    GameObject* front = Box("Front", {0.5f, 0});
    // Back spans x from -0.5 to 0.5 and Front from 0 to 1, so the point at 0.25 lies in both.
    front->transform().SetLocalPosition({0.5f, 0, 0});
    HitTest hits;
    // Later in the hierarchy wins a tie...
    std::vector<PointerHit> all = hits.RaycastAll(At(0.25f, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, front);
    EXPECT_EQ(all[1].object, back);
    // ...nearer z beats it...
    front->transform().SetLocalPosition({0.5f, 0, 1});
    EXPECT_EQ(hits.Raycast(At(0.25f, 0))->object, back);
    // ...and a child group of higher depth beats both.
    GameObject* overlay = GameObject::Create("Overlay");
    // The clip runs from -10 to 10 on both axes, wide enough not to affect the point under test.
    overlay->AddComponent<ClipGroup>(Rect{-10, -10, 20, 20});
    overlay->GetComponent<ClipGroup>()->SetDepth(1);
    // Has no listener, yet it is in front and so swallows the press: nothing reaches Back or
    // Front, and Tap("Back") reports failure until the blocker is inactive.
    GameObject* blocker = Box("Blocker", {0, 0}, overlay, false);
    blocker->transform().SetLocalScale({20, 20, 1});
    EXPECT_EQ(hits.Raycast(At(0.25f, 0))->object, blocker);
    InputDriver::Press(At(0.25f, 0));
    InputDriver::Release(At(0.25f, 0));
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(InputDriver::Tap("Back"));
    blocker->SetActive(false);
    EXPECT_TRUE(InputDriver::Tap("Back"));
}

TEST_F(PointerTest, ClippedCollidersAreMissedOutsideTheClip) {
    GameObject* group = GameObject::Create("Scroll");
    // The clip covers -1 to 1 on both axes. It holds all of Inside, while Outside starts at x =
    // 2.5 and is missed even at its own centre.
    group->AddComponent<ClipGroup>(Rect{-1, -1, 2, 2});
    Box("Inside", {0, 0}, group);
    Box("Outside", {3, 0}, group);
    HitTest hits;
    EXPECT_NE(hits.Raycast(At(0, 0)), std::nullopt);
    EXPECT_EQ(hits.Raycast(At(3, 0)), std::nullopt);
    EXPECT_FALSE(InputDriver::Tap("Outside"));
}

TEST_F(PointerTest, TapFindsObjectsByPathAndReportsMisses) {
    GameObject* popup = GameObject::Create("Popup");
    Box("OK", {0, 0}, popup);
    Box("OK", {2, 0});
    EXPECT_TRUE(InputDriver::Tap("Popup/OK"));
    EXPECT_EQ(events_, (Events{"OK:enter", "OK:down", "OK:up", "OK:click"}));
    EXPECT_FALSE(InputDriver::Tap("Popup/Missing"));
    popup->SetActive(false);
    // FindChild still returns the inactive button, so it is Tap that turns it down.
    EXPECT_FALSE(InputDriver::Tap(*popup->FindChild("OK")));
}

TEST_F(PointerTest, SdlMouseEventsReachObjects) {
    Box("A", {0, 0});
    // The pixel (360, 640) is the centre of A. A Step after each event puts press and release into
    // separate frames.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = 360;
        event.button.y = 640;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        Step();
    }
    EXPECT_EQ(events_, (Events{"A:enter", "A:down", "A:up", "A:click"}));
}

}  // namespace
}  // namespace engine
