#pragma once

#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/view/RenderSystem.h"

namespace engine {

struct GraphicsOptions {
    bool headless = false;
    int width = 720;
    int height = 1280;
    std::string title = "Pelorin";
};

// The drawing backend and the scene render system made and wired together, in the order
// they must be torn down in.
class Graphics {
public:
    // Null, logged, when no renderer can be made. Without fonts text is left out (logged)
    // and everything else still draws.
    static std::unique_ptr<Graphics> Create(const GraphicsOptions& options);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Renderer& renderer() const { return *renderer_; }
    TextRenderer* text() const { return text_.get(); }
    SpriteLibrary& sprites() const { return *sprites_; }
    RenderSystem& renderSystem() const { return *system_; }

    // Registers a fresh render system with the frame loop, as needed after Engine::Reset.
    void Reattach();

private:
    Graphics() = default;

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<RenderSystem> system_;
};

}  // namespace engine
