#pragma once

#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

namespace test_support {

// A headless renderer with the installed fonts, for placeholder pictures that carry text;
// `text` is null when either is missing.
struct HeadlessText {
    HeadlessText() {
        engine::RendererOptions options;
        options.headless = true;
        renderer = engine::Renderer::Create(options);
        fonts = engine::FontLibrary::Create();
        if (renderer != nullptr && fonts != nullptr)
            text = std::make_unique<engine::TextRenderer>(*renderer, *fonts);
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::TextRenderer> text;
};

}  // namespace test_support
