#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../render/ColourNear.h"
#include "engine/base/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/view/RenderSystem.h"

namespace engine::test {

// A headless frame loop with a render system and an input system over one renderer, font
// chain and sprite library shared by the whole test binary. The sprite library reads a
// resource folder of its own holding "white", an all-white 16 x 16 image, so tinted
// sprites give exact colours.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static Renderer& renderer();
    static TextRenderer& text();
    static SpriteLibrary& sprites();
    RenderSystem& renderSystem() { return *render_; }
    InputSystem& input() { return *input_; }

    static void Step(int frames = 1);
    // The last rendered frame.
    static PixelBuffer Frame();

    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<InputSystem> input_;
};

Rgba ToRgba(Color color);
// Colour distance per channel, within 6 unless told.
::testing::AssertionResult ColourNear(Rgba actual, Rgba expected, int tolerance = 6);

}  // namespace engine::test
