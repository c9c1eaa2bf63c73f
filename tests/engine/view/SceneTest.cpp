/*
 * Provides the graphics resources and the per-test engine state for the scene tests. A global
 * environment creates the renderer, fonts, text renderer and sprite library once per process and
 * points the resource root at a temporary folder. Each test then resets the engine and builds its
 * own render and input systems over those shared objects. Everything is torn down from the users
 * towards what they use.
 */
#include "SceneTest.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/view/Screen.h"

namespace engine::test {
namespace {

// The text renderer is built on the renderer and fonts, and the sprite library on the renderer and
// text renderer, so they must be released in the opposite order.
struct Shared {
    std::filesystem::path resources;
    std::filesystem::path previousRoot;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SpriteLibrary> sprites;
};

Shared& Get() {
    static Shared shared;
    return shared;
}

class GraphicsEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Shared& s = Get();
        // The process id keeps test processes running at the same time out of each other's folder.
        s.resources = std::filesystem::temp_directory_path() /
                      ("pelorin-view-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s.resources / "Sprites");
        RendererOptions options;
        options.headless = true;
        s.renderer = Renderer::Create(options);
        ASSERT_NE(s.renderer, nullptr) << "headless renderer unavailable";
        SDL_Surface* white =
            SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
        IMG_SavePNG(white, (s.resources / "Sprites" / "white.png").string().c_str());
        SDL_FreeSurface(white);
        s.previousRoot = Resources::Root();
        Resources::SetRoot(s.resources);
        s.fonts = FontLibrary::Create();
        ASSERT_NE(s.fonts, nullptr) << "no fonts installed";
        s.text = std::make_unique<TextRenderer>(*s.renderer, *s.fonts);
        s.sprites = std::make_unique<SpriteLibrary>(*s.renderer, s.text.get());
    }

    void TearDown() override {
        Shared& s = Get();
        // The scene goes first, while the renderer and libraries its components may use still
        // exist.
        Engine::Reset();
        s.sprites.reset();
        s.text.reset();
        s.fonts.reset();
        s.renderer.reset();
        Resources::SetRoot(s.previousRoot);
        std::error_code ignored;
        // The error_code overload does not throw, so a folder that cannot be deleted does not end
        // the run.
        std::filesystem::remove_all(s.resources, ignored);
    }
};

// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new GraphicsEnvironment);

}  // namespace

void SceneTest::SetUp() {
    ASSERT_NE(Get().renderer, nullptr);
    Engine::Reset();
    Engine::Init({.headless = true});
    Screen::Reset();
    Input::Reset();
    render_ = std::make_unique<RenderSystem>(renderer(), sprites(), &text());
    input_ = std::make_unique<InputSystem>(&renderer());
}

void SceneTest::TearDown() {
    // Clears the scene while both systems still exist, then destroys them in reverse order of
    // creation.
    Engine::Reset();
    input_.reset();
    render_.reset();
}

Renderer& SceneTest::renderer() {
    return *Get().renderer;
}
TextRenderer& SceneTest::text() {
    return *Get().text;
}
SpriteLibrary& SceneTest::sprites() {
    return *Get().sprites;
}

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Step();
}

PixelBuffer SceneTest::Frame() {
    std::optional<PixelBuffer> pixels = renderer().ReadPixels();
    // A failed read marks the test as failed but lets it go on with an empty buffer.
    EXPECT_TRUE(pixels.has_value());
    return pixels.value_or(PixelBuffer{});
}

Rgba ToRgba(Color color) {
    return {color.Byte(color.r), color.Byte(color.g), color.Byte(color.b), color.Byte(color.a)};
}

}  // namespace engine::test
