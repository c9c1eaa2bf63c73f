/*
 * Draws sprites through real cameras and compares single pixels with expected colours, then checks
 * frame animation by sprite name. The tests place tinted copies of the white image, step the
 * engine and read the result back with Frame(). A world point (x, y) lands on screen pixel (360 +
 * 100x, 640 - 100y), which is where the probe coordinates come from.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/SpriteFrameAnimation.h"
#include "engine/view/SpriteRenderer.h"

namespace engine {
namespace {

using test::ColourNear;
using test::ToRgba;

class SpriteRendererTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        camera_ = GameObject::Create("Main")->AddComponent<Camera>();
        // 100 pixels per unit on the 720 x 1280 screen.
        camera_->SetOrthographicSize(6.4f);
        camera_->SetBackgroundColor(kBackground);
    }

    // Scale acts on the 0.16-unit image, so the drawn side is 0.16 x scale units. The position is
    // the sprite's centre.
    static SpriteRenderer* Sprite(const char* name, Color color, Vector3 position, float scale,
                                  int order = 0) {
        GameObject* object = GameObject::Create(name);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetSprite("white");
        sprite->SetColor(color);
        sprite->SetSortingOrder(order);
        object->transform().SetPosition(position);
        object->transform().SetLocalScale({scale, scale, 1});
        return sprite;
    }

    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};
    Camera* camera_ = nullptr;
};

TEST_F(SpriteRendererTest, ProbePointsShowWorldSpritesInSortingOrder) {
    // "white" is 16 px: scale 10 makes it 1.6 units, 160 screen pixels.
    Sprite("red", kRed, {0, 0, 0}, 10, 1);
    // The centre lands on pixel (460, 540), so blue covers x 380 to 540 and y 460 to 620. Red
    // covers 280 to 440 and 560 to 720, and they share the corner probed at (430, 570).
    Sprite("blue", kBlue, {1, 1, 0}, 10, 0);
    SpriteRenderer* faded = Sprite("faded", Color::white(), {-2, -3, 0}, 10);
    faded->SetAlpha(0.5f);
    Step();
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(ColourNear(frame.At(360, 640), ToRgba(kRed)));
    // Overlap of red (order 1) over blue (order 0).
    EXPECT_TRUE(ColourNear(frame.At(430, 570), ToRgba(kRed)));
    EXPECT_TRUE(ColourNear(frame.At(500, 500), ToRgba(kBlue)));
    EXPECT_TRUE(
        ColourNear(frame.At(160, 940), ToRgba(Color::Lerp(kBackground, Color::white(), 0.5f))));
    EXPECT_TRUE(ColourNear(frame.At(20, 20), ToRgba(kBackground)));
    // Just outside the red square's right edge at 440.
    EXPECT_TRUE(ColourNear(frame.At(445, 700), ToRgba(kBackground)));
}

TEST_F(SpriteRendererTest, LocalRectFollowsTheSpriteSize) {
    SpriteRenderer* sprite = Sprite("s", kRed, {}, 1);
    const std::optional<Rect> rect = sprite->localRect();
    ASSERT_TRUE(rect.has_value());
    // 16 pixels at 100 per unit give 0.16 units, and the centred rectangle starts half of that to
    // the left.
    EXPECT_FLOAT_EQ(rect->width, 0.16f);
    EXPECT_FLOAT_EQ(rect->x, -0.08f);
}

TEST_F(SpriteRendererTest, CameraWithTargetTextureDrawsIntoIt) {
    Sprite("red", kRed, {0, 0, 0}, 10);
    auto* capture = GameObject::Create("Capture")->AddComponent<Camera>();
    capture->SetOrthographicSize(1);
    capture->SetBackgroundColor(kBlue);
    auto target = renderer().CreateRenderTarget(64, 64);
    capture->SetTargetTexture(target);
    // Leaves the capture camera as the only active one, so the screen check below sees what
    // happens without a screen camera.
    camera_->gameObject().SetActive(false);
    Step();
    // Nothing draws to the screen without a screen camera.
    EXPECT_TRUE(ColourNear(Frame().At(360, 640), {0, 0, 0, 255}));
    // While this scope lives, Frame() reads the 64 x 64 target instead of the screen, so the
    // screen had to be checked before it.
    RenderTargetScope scope(renderer(), target);
    const PixelBuffer pixels = Frame();
    ASSERT_EQ(pixels.width, 64);
    // 32 px per unit: the 1.6-unit sprite covers all of the 2-unit high view but the edges.
    EXPECT_TRUE(ColourNear(pixels.At(32, 32), ToRgba(kRed)));
    // The sprite reaches 0.8 x 32 = 25.6 pixels from the centre at 32, so it starts at 6.4 and
    // this corner shows the camera's blue.
    EXPECT_TRUE(ColourNear(pixels.At(1, 1), ToRgba(kBlue)));
}

TEST_F(SpriteRendererTest, WithDrawingOffOnlyAFrameACaptureWaitsForIsDrawn) {
    Sprite("red", kRed, {0, 0, 0}, 10);
    renderSystem().SetDrawing(false);
    Step(2);
    EXPECT_EQ(renderSystem().drawCount(), 0);
    std::optional<Rgba> captured;
    // The callback runs inside the next Step() and writes to a local by reference, so that step
    // must happen before the local goes out of scope.
    renderSystem().CaptureNextFrame([&captured](Renderer& drawn) {
        if (auto pixels = drawn.ReadPixels()) captured = pixels->At(360, 640);
    });
    Step();
    // The waiting capture makes this one frame draw although drawing is still off.
    EXPECT_EQ(renderSystem().drawCount(), 1);
    ASSERT_TRUE(captured.has_value());
    EXPECT_TRUE(ColourNear(*captured, ToRgba(kRed)));
    Step();
    EXPECT_EQ(renderSystem().drawCount(), 0) << "the frame after the capture is not drawn";
}

TEST_F(SpriteRendererTest, FrameAnimationPlaysPausesAndRewinds) {
    SpriteRenderer* sprite = Sprite("anim", kRed, {}, 1);
    auto* animation = sprite->gameObject().AddComponent<SpriteFrameAnimation>();
    animation->SetAnimation({{"a", "b", "c"}, 10, false});
    // The first frame's name is set at once, before any step. The tests compare names only, so no
    // images called "a", "b" or "c" are needed.
    EXPECT_EQ(sprite->spriteName(), "a");
    Step(7);  // 7/60 s: frame 1
    EXPECT_EQ(sprite->spriteName(), "b");
    animation->Pause();
    Step(30);
    EXPECT_EQ(sprite->spriteName(), "b");
    animation->Play();
    // The pause kept the time at 7/60 s; 30 more frames reach 37/60 s, well past the 0.3 s length.
    Step(30);
    // Not looping: holds the last frame and stops.
    EXPECT_EQ(sprite->spriteName(), "c");
    EXPECT_FALSE(animation->isPlaying());
    animation->Rewind();
    // Rewinding shows the first frame at once, even though the animation has stopped.
    EXPECT_EQ(sprite->spriteName(), "a");
    animation->SetLoop(true);
    animation->Play();
    Step(19);  // 19/60 s: past the 0.3 s length, round to frame 0 again
    EXPECT_EQ(sprite->spriteName(), "a");
    EXPECT_TRUE(animation->isPlaying());
}

}  // namespace
}  // namespace engine
