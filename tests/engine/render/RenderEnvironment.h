#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ColourNear.h"
#include "TempFolder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {

// One headless renderer and font chain for the whole test binary: starting SDL video and
// opening the CJK collection for every test would be slow.
class RenderEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static Renderer& renderer();
    static FontLibrary& fonts();
    static TextRenderer& text();
};

// Colour distance per channel, within 8 unless told.
::testing::AssertionResult ColourNear(Rgba actual, Rgba expected, int tolerance = 8);

// A surface of one colour.
SurfacePtr SolidSurface(int width, int height, Rgba colour);
// Bounding box of the pixels whose alpha is above 64; w = 0 when there are none.
SDL_Rect InkBounds(const SDL_Surface& surface, SDL_Rect within);

}  // namespace engine::test
