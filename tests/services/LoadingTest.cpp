/*
 * Replays short sequences of show and hide calls on the Loading overlay and checks what is on
 * screen afterwards. One parameterized test serves all the rows: it makes the calls in order, then
 * compares the flag and the active objects with the row.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/core/GameObject.h"
#include "services/Loading.h"

namespace {

struct Call {
    bool show;
    LoadingType type;
};

struct LoadingCase {
    const char* name;
    std::vector<Call> calls;
    // When this is false, circle and icon are not compared, because the looks do not matter under
    // a hidden root.
    bool shown;
    bool circle;
    bool icon;
};

class LoadingTest : public services_test::ServicesTest,
                    public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingTest, TheLastCallDecides) {
    const LoadingCase& c = GetParam();
    engine::GameObject* parent = engine::GameObject::Create("UI Root");
    Loading* loading = Loading::Create(*parent);
    ASSERT_EQ(Loading::Instance, loading);
    // Before the first SetShow call, the overlay must be hidden by the end of this frame.
    Frames(1);
    EXPECT_FALSE(loading->root->activeSelf());
    for (const Call& call : c.calls) loading->SetShow(call.show, call.type);

    EXPECT_EQ(loading->m_isShow, c.shown);
    EXPECT_EQ(loading->root->activeSelf(), c.shown);
    if (c.shown) {
        EXPECT_EQ(loading->loading1->activeSelf(), c.circle);
        EXPECT_EQ(loading->loading2->activeSelf(), c.icon);
    }
}

constexpr LoadingType C = LoadingType::Circle;
constexpr LoadingType I = LoadingType::Icon;

// Shows are not counted, so one hide is enough after two of them. In the last row 7 matches
// neither look: the overlay is shown, still with the icon picked by the call before.
INSTANTIATE_TEST_SUITE_P(
    Calls, LoadingTest,
    ::testing::Values(
        LoadingCase{"Circle", {{true, C}}, true, true, false},
        LoadingCase{"IconAfterCircleSwitchesTheLook", {{true, C}, {true, I}}, true, false, true},
        LoadingCase{"HideWithIconHidesLikeCircle", {{true, C}, {false, I}}, false, false, false},
        // Two users overlapping: the first hide hides it for both.
        LoadingCase{"FirstHideWinsOverAnOverlappingUser",
                    {{true, C}, {true, I}, {false, C}},
                    false,
                    false,
                    false},
        LoadingCase{"AnUnknownLookKeepsTheLastOne",
                    {{true, I}, {true, static_cast<LoadingType>(7)}},
                    true,
                    false,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
