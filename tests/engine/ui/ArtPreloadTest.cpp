/*
 * Compares a screen whose pictures are made ahead with the same screen drawn on demand. Both stand
 * side by side under one root, 360 pixels apart; only the first goes through UIArtPreload. The
 * sprite cache count shows that drawing adds nothing after the preload, and a pixel comparison
 * shows that both look the same.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "UITest.h"
#include "engine/ui/UIArtPreload.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

namespace engine {
namespace {

using ArtPreloadTest = test::UITest;

// A screen made ahead draws no picture when it is first drawn, and draws as one drawn on
// demand, down to a label restyled after the preload.
TEST_F(ArtPreloadTest, APreloadedScreenDrawsAsOneDrawnOnDemandAndMakesNothingMore) {
    GameObject* ahead = UITools::AddChild(*root_, "Ahead");
    ahead->transform().SetLocalPosition({-180, 0, 0});
    GameObject* onDemand = UITools::AddChild(*root_, "OnDemand");
    onDemand->transform().SetLocalPosition({180, 0, 0});
    UITools::AddSprite(*ahead, "Icon", "preload_probe_icon", {96, 96}, 0);
    // Inactive widgets are preloaded as well, so this one counts.
    UISprite* hidden = UITools::AddSprite(*ahead, "Hidden", "preload_probe_hidden", {96, 96}, 0);
    hidden->gameObject().SetActive(false);
    std::array<UILabel*, 2> labels{};
    std::size_t side = 0;
    for (GameObject* screen : {ahead, onDemand})
        labels[side++] = UITools::AddLabel(*screen, "Label", "Ahead 7", 40, 1);

    const std::size_t sprites = SceneTest::sprites().CachedCount();
    UIArtPreload::Widgets(*ahead);
    constexpr std::array<std::string_view, 1> later{"preload_probe_later"};
    UIArtPreload::Sprites(later);
    // The icon, the hidden sprite and the one preloaded by name.
    EXPECT_EQ(SceneTest::sprites().CachedCount(), sprites + 3);
    for (UILabel* label : labels) {
        label->SetBold(true);
        label->SetColor({1, 0.8f, 0.2f, 1});
    }
    // Added only now, so the preload can't have met it here. It shares the name of the other icon
    // and reuses that picture.
    UITools::AddSprite(*onDemand, "Icon", "preload_probe_icon", {96, 96}, 0);
    Step();
    EXPECT_EQ(SceneTest::sprites().CachedCount(), sprites + 3);

    const PixelBuffer frame = Frame();
    int differing = 0, ink = 0;
    // A window of 160 x 200 around x = 180, the centre of the first screen; x + 360 is the same
    // spot on the second.
    for (int y = 540; y < 740; ++y)
        for (int x = 100; x < 260; ++x) {
            differing += !(frame.At(x, y) == frame.At(x + 360, y));
            ink += !test::ColourNear(frame.At(x, y), test::ToRgba(kBackground), 20);
        }
    EXPECT_EQ(differing, 0);
    // Two empty areas would match as well, so enough pixels must differ from the background.
    EXPECT_GT(ink, 1000);
}

}  // namespace
}  // namespace engine
