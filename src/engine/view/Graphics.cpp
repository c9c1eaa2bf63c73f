/*
 * Builds the drawing parts from the renderer up and takes them down in reverse, because later
 * parts are made from references to earlier ones.
 */
#include "engine/view/Graphics.h"

#include "engine/base/Log.h"
#include "engine/view/Screen.h"

namespace engine {

std::unique_ptr<Graphics> Graphics::Create(const GraphicsOptions& options) {
    std::unique_ptr<Graphics> graphics(new Graphics());
    RendererOptions rendererOptions;
    rendererOptions.headless = options.headless;
    rendererOptions.logicalWidth = options.width;
    rendererOptions.logicalHeight = options.height;
    rendererOptions.title = options.title;
    graphics->renderer_ = Renderer::Create(rendererOptions);
    if (!graphics->renderer_) return nullptr;
    // Set before Reattach, since a windowed render system fits the screen to the real window as it
    // is built.
    Screen::SetDesignSize(options.width, options.height);
    Screen::SetSize(options.width, options.height);
    graphics->fonts_ = FontLibrary::Create();
    if (graphics->fonts_) {
        graphics->text_ = std::make_unique<TextRenderer>(*graphics->renderer_, *graphics->fonts_);
    } else {
        Log::Error("[View] no fonts: text is not drawn");
    }
    graphics->sprites_ =
        std::make_unique<SpriteLibrary>(*graphics->renderer_, graphics->text_.get());
    graphics->Reattach();
    return graphics;
}

Graphics::~Graphics() {
    // Goes first: its destructor still uses the renderer.
    system_.reset();
    sprites_.reset();
    text_.reset();
    fonts_.reset();
    renderer_.reset();
}

void Graphics::Reattach() {
    // Assigning alone would build the new system while the old one was still registered.
    system_.reset();
    system_ = std::make_unique<RenderSystem>(*renderer_, *sprites_, text_.get());
}

}  // namespace engine
