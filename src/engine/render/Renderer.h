#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawParams.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

struct RendererOptions {
    // Headless runs use SDL's offscreen video driver and the software renderer, so frames
    // can be rendered and read back without a display.
    bool headless = false;
    int logicalWidth = 720;
    int logicalHeight = 1280;
    std::string title = "Pelorin";
};

// The one SDL renderer of the program and its window. All drawing is in logical pixels
// (720 x 1280 by default), letterboxed into whatever the window's output size is.
class Renderer {
public:
    using ResizeListener = std::function<void(int outputWidth, int outputHeight)>;

    // Null, with the reason logged, when SDL cannot give us a window and a renderer.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return headless_; }
    SDL_Renderer* Native() const { return renderer_; }
    SDL_Window* Window() const { return window_; }

    void Clear(Color color);
    void Present();

    Vector2 LogicalSize() const { return logicalSize_; }
    void SetLogicalSize(int width, int height);
    // Output size in real pixels (of the window, or of the current render target).
    SDL_Point OutputSize() const;
    Vector2 WindowToLogical(Vector2 windowPoint) const;
    Vector2 LogicalToWindow(Vector2 logicalPoint) const;

    // Feed every SDL event; size changes reach the resize listeners.
    void HandleEvent(const SDL_Event& event);
    int AddResizeListener(ResizeListener listener);
    void RemoveResizeListener(int id);

    // Textures
    std::shared_ptr<Texture> CreateTexture(SDL_Surface& surface);
    // A texture that can be drawn into (see RenderTargetScope) and then drawn as a sprite.
    std::shared_ptr<Texture> CreateRenderTarget(int width, int height);

    // Drawing. Empty sprites draw nothing.
    void DrawSprite(const Sprite& sprite, const DrawParams& params);
    // Nine-slice: corners keep their pixel size, edges stretch along one axis, the centre
    // along both. Borders shrink in proportion when the size is smaller than they are.
    void DrawSliced(const Sprite& sprite, const DrawParams& params);
    void DrawFilled(const Sprite& sprite, const DrawParams& params, const FillParams& fill);
    void DrawRect(const Rect& rect, Color color, BlendMode blend = BlendMode::Alpha);
    // Vertex positions in logical pixels, uv normalised; texture may be null (colour only).
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices, BlendMode blend = BlendMode::Alpha);
    void DrawGeometry(const Texture* texture, const GeometryBatch& batch,
                      BlendMode blend = BlendMode::Alpha);

    // Clip rectangles nest: each one pushed is intersected with the one below it. The
    // software renderer drops a clipped copy whose visible part covers less than about half
    // a source pixel (a tiny texture stretched hundreds of times); use DrawRect for plain
    // fills.
    void PushClipRect(const Rect& rect);
    void PopClipRect();

    // Read-back of what has been drawn since the last Present (or of the current target).
    std::optional<PixelBuffer> ReadPixels() const;
    // A 24-bit RGB PNG of the same pixels.
    bool SavePng(const std::filesystem::path& file) const;

private:
    friend class RenderTargetScope;
    Renderer() = default;
    bool Init(const RendererOptions& options);
    void ApplyClip();
    void SetTarget(std::shared_ptr<Texture> target);
    void DrawPolygon(const Sprite& sprite, const DrawParams& params,
                     std::span<const Vector2> unitPolygon);
    void SubmitGeometry(SDL_Texture* texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, BlendMode blend);
    void DrawSoftwareGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, BlendMode blend);
    // A copy through a prescaled picture, upright or turned `quarterTurns` times a quarter
    // counter-clockwise about `pivot`; false when none can be had.
    bool CopyPrescaled(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dst,
                       SDL_Color color, BlendMode blend, bool flipX, bool flipY,
                       int quarterTurns = 0, Vector2 pivot = {});
    // The software renderer's window surface when it may be blitted straight into: drawing
    // to the window, unscaled, with SDL's queue flushed. Null otherwise.
    SDL_Surface* DirectTarget();
    // What a draw can change, in logical pixels: the clip rectangle, else the viewport (all
    // of the window for a direct target).
    SDL_Rect View() const;
    // Whether nothing of a box in logical pixels can show, so drawing it may be skipped.
    bool OutsideView(const SDL_FRect& box) const;
    template <class Flush>
    bool FillSpans(std::span<const Vertex> vertices, std::span<const int> three, BlendMode blend,
                   const Flush& flush);
    // An upright quad of one colour as a fill or a prescaled copy; false when it cannot be.
    template <class Flush>
    bool DrawUprightQuad(const Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> six, const SDL_FRect& quad, BlendMode blend,
                         const Flush& flush);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool headless_ = false;
    bool software_ = false;
    bool videoInitialised_ = false;
    bool imageInitialised_ = false;
    Vector2 logicalSize_;
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
    std::shared_ptr<Texture> target_;
    std::vector<SDL_Rect> clipStack_;
    std::vector<std::pair<int, ResizeListener>> resizeListeners_;
    int nextListenerId_ = 1;
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
    std::vector<int> scratchRun_;
    std::vector<SDL_Rect> scratchSpans_;
    std::unique_ptr<ScaledCopies> scaledCopies_;  // software renderer only
};

// Draws into `target` while alive (clip rectangles start afresh), then returns to what
// was drawn into before.
class RenderTargetScope {
public:
    RenderTargetScope(Renderer& renderer, std::shared_ptr<Texture> target);
    ~RenderTargetScope();
    RenderTargetScope(const RenderTargetScope&) = delete;
    RenderTargetScope& operator=(const RenderTargetScope&) = delete;

private:
    Renderer& renderer_;
    std::shared_ptr<Texture> previous_;
    std::vector<SDL_Rect> previousClips_;
};

}  // namespace engine
