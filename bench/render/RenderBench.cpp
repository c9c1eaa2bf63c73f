#include <benchmark/benchmark.h>

#include <memory>

#include "board/view/BoardArt.h"
#include "demo/DemoFrame.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace {

// One stage-like frame at 720 x 1280 on the headless software renderer: 81 pieces, 200
// widget quads, 10 cached labels and 500 particles in one geometry call. Target: < 8 ms.
void BM_DemoFrame(benchmark::State& state) {
    engine::RendererOptions options;
    options.headless = true;
    auto renderer = engine::Renderer::Create(options);
    auto fonts = engine::FontLibrary::Create();
    if (!renderer || !fonts) {
        state.SkipWithError("no headless renderer or fonts");
        return;
    }
    engine::TextRenderer text(*renderer, *fonts);
    engine::SpriteLibrary sprites(*renderer, &text);
    BoardArt::Register(sprites.placeholderArt());
    demo::DemoFrame frame(*renderer, sprites, text);
    frame.Draw();
    renderer->Present();
    float time = 0;
    for (auto _ : state) {
        frame.Draw(time);
        renderer->Present();
        time += 1.0f / 60.0f;
    }
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
