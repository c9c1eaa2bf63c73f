/*
 * Draws sprites, nine-slice pictures, partial fills, rectangles and triangle lists through SDL in
 * logical coordinates. On an accelerated renderer the work goes to SDL's own copy and geometry
 * calls; on the software renderer cheaper routes are tried first, namely prescaled copies, direct
 * blits into the window surface and row fills, with SDL's calls as the fallback. Whatever bypasses
 * SDL must keep the draw order, so pending triangles and SDL's queue are flushed before it. The
 * clip stack and the current target are shared by the drawing calls, and RenderTargetScope swaps
 * and restores both together.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/FillShape.h"
#include "engine/render/PixelBlit.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

// SDL_image has no reference count of its own; several renderers may live at once in tests.
int imageUsers = 0;

SDL_Color ToSdl(Color c) {
    return {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), c.Byte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

PixelBlit::Mode Blended(BlendMode blend) {
    return blend == BlendMode::Additive ? PixelBlit::Mode::Add : PixelBlit::Mode::Blend;
}

// True lets callers copy instead of blend, so doubtful cases answer false: that costs only speed,
// while a wrong true would draw see-through pixels as solid. Formats with alpha that are not 4
// bytes per pixel are therefore not examined. The scan stops at the first pixel whose alpha is not
// full.
bool IsOpaque(SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0) return SDL_HasColorKey(&surface) == SDL_FALSE;
    if (format.BytesPerPixel != 4) return false;
    SDL_LockSurface(&surface);
    bool opaque = true;
    for (int y = 0; opaque && y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; opaque && x < surface.w; ++x)
            opaque = (row[x] & format.Amask) == format.Amask;
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

void LogSdlError(const std::string& what) {
    Log::Error("[Render] " + what + ": " + SDL_GetError());
}

// How far the vertex colours of a triangle may differ for it to be filled in their average.
constexpr int kSpanColourSpread = 24;

// Maps points of the unit square of a sprite to logical pixels.
struct QuadTransform {
    // `position` is where the pivot lands; `pivot` is a fraction of `size`, so {0.5, 0.5} turns
    // the sprite about its middle.
    Vector2 position, size, pivot;
    float cosR, sinR;
    bool flipX, flipY;

    explicit QuadTransform(const DrawParams& p)
        : position(p.position),
          size(p.size),
          pivot(p.pivot),
          cosR(std::cos(p.rotation * Mathf::Deg2Rad)),
          sinR(std::sin(p.rotation * Mathf::Deg2Rad)),
          flipX(p.flipX),
          flipY(p.flipY) {}

    // `local` is in pixels from the sprite's top-left corner.
    SDL_FPoint Apply(Vector2 local) const {
        // Mirroring comes before the pivot is subtracted, so a flipped sprite stays in the same
        // box instead of swinging over to the other side of its pivot.
        if (flipX) local.x = size.x - local.x;
        if (flipY) local.y = size.y - local.y;
        const float x = local.x - pivot.x * size.x, y = local.y - pivot.y * size.y;
        // Positive angles turn counter-clockwise on screen although y points down: at 90 degrees a
        // point 10 to the right of the pivot lands 10 above it.
        return {position.x + x * cosR + y * sinR, position.y - x * sinR + y * cosR};
    }
};

// The upright box around a sprite wherever its rotation turns it.
SDL_FRect SpriteBounds(const DrawParams& params) {
    // Flips merely swap corners among themselves, so they do not change the box.
    const QuadTransform transform(params);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vector2 corner :
         {Vector2{0, 0}, Vector2{params.size.x, 0}, Vector2{0, params.size.y}, params.size}) {
        const SDL_FPoint p = transform.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Indexes the vertices unchecked; DrawSoftwareGeometry validates the indices before it calls this.
SDL_FRect TriangleBounds(std::span<const Vertex> vertices, std::span<const int> three) {
    const auto at = [&](int k) { return vertices[static_cast<std::size_t>(three[k])].position; };
    const SDL_FPoint a = at(0), b = at(1), c = at(2);
    const float x0 = std::min({a.x, b.x, c.x}), y0 = std::min({a.y, b.y, c.y});
    return {x0, y0, std::max({a.x, b.x, c.x}) - x0, std::max({a.y, b.y, c.y}) - y0};
}

// Maps a fraction of the sprite's source rectangle to a fraction of the whole texture. With source
// x 64 and width 32 in a texture 256 wide, u 0.5 gives 80 / 256 = 0.3125.
SDL_FPoint SourceUv(const Sprite& sprite, float u, float v) {
    const float w = static_cast<float>(sprite.texture->width());
    const float h = static_cast<float>(sprite.texture->height());
    return {(sprite.source.x + u * sprite.source.w) / w,
            (sprite.source.y + v * sprite.source.h) / h};
}

// The screen rectangle of two triangles (a, b, c) and (a, c, d) that cover an upright
// rectangle with corners a, b, c, d clockwise from its top-left, one colour and the texture
// upright and unmirrored; nothing for any other shape.
std::optional<SDL_FRect> UprightQuad(std::span<const Vertex> vertices, std::span<const int> six) {
    // Only the index order a, b, c, a, c, d is recognised, which is the order DrawSliced emits for
    // its cells. The same quad listed another way is still drawn, but as triangles.
    if (six[3] != six[0] || six[4] != six[2]) return std::nullopt;
    const auto at = [&](int k) -> const Vertex& { return vertices[static_cast<std::size_t>(k)]; };
    const Vertex &a = at(six[0]), &b = at(six[1]), &c = at(six[2]), &d = at(six[5]);
    const auto same = [](SDL_Color x, SDL_Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    if (!same(a.color, b.color) || !same(a.color, c.color) || !same(a.color, d.color))
        return std::nullopt;
    // The comparisons are exact, so a slightly turned quad is rejected. Positions must strictly
    // increase, which rules out empty and mirrored quads; texture coordinates may be equal, as
    // they are when untextured vertices leave them at zero.
    const bool upright = a.position.y == b.position.y && b.position.x == c.position.x &&
                         c.position.y == d.position.y && d.position.x == a.position.x &&
                         a.position.x < b.position.x && a.position.y < d.position.y;
    const bool mapped = a.tex_coord.y == b.tex_coord.y && b.tex_coord.x == c.tex_coord.x &&
                        c.tex_coord.y == d.tex_coord.y && d.tex_coord.x == a.tex_coord.x &&
                        a.tex_coord.x <= b.tex_coord.x && a.tex_coord.y <= d.tex_coord.y;
    if (!upright || !mapped) return std::nullopt;
    return SDL_FRect{a.position.x, a.position.y, b.position.x - a.position.x,
                     d.position.y - a.position.y};
}

// 0 to 3 quarter turns for a rotation that is a whole number of them, else -1.
int QuarterTurns(float degrees) {
    // std::fmod keeps the sign of its argument, so negative angles are moved up by a full circle:
    // -90 becomes 270, which is 3 turns. The match is exact; 90.5 gives -1.
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0) turn += 360;
    for (int turns = 0; turns < 4; ++turns)
        if (turn == 90.0f * static_cast<float>(turns)) return turns;
    return -1;
}

// Where `rect` lands turned counter-clockwise on screen about `pivot`, y pointing down.
SDL_FRect Turned(const SDL_FRect& rect, Vector2 pivot, int quarterTurns) {
    // Works on the two opposite corners relative to the pivot; odd turns swap width and height.
    // With pivot (10, 10), the rectangle {10, 10, 4, 2} turned once becomes {10, 6, 2, 4}.
    const float x0 = rect.x - pivot.x, x1 = x0 + rect.w;
    const float y0 = rect.y - pivot.y, y1 = y0 + rect.h;
    switch (quarterTurns) {
        case 1:
            return {pivot.x + y0, pivot.y - x1, rect.h, rect.w};
        case 2:
            return {pivot.x - x1, pivot.y - y1, rect.w, rect.h};
        case 3:
            return {pivot.x - y1, pivot.y + x0, rect.h, rect.w};
        default:
            return rect;
    }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    // A failed Init may leave some parts started. Destroying the object releases just those,
    // because the destructor checks each one.
    if (!renderer->Init(options)) return nullptr;
    return renderer;
}

bool Renderer::Init(const RendererOptions& options) {
    headless_ = options.headless;
    if (headless_) {
        // Must be decided before the video subsystem starts; overrides the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL backs the window surface with a GL texture, loading GPU drivers
        // that the software renderer never needs.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // SDL reads this hint while creating a renderer, so it has to be set before that step.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("video start-up failed");
        return false;
    }
    // Tells the destructor that the video subsystem was started and has to be released, even if a
    // later step of Init fails.
    videoInitialised_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (headless_ && (driver == nullptr || std::strcmp(driver, "offscreen") != 0))
        Log::Warning(std::string("[Render] headless run on video driver ") +
                     (driver ? driver : "(none)"));

    int width = options.logicalWidth, height = options.logicalHeight;
    Uint32 windowFlags = 0;
    if (!headless_) {
        windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h) {
            // Keep the portrait shape but fit the desktop.
            height = usable.h * 9 / 10;
            // Uses the height already reduced above, and multiplies before dividing so the integer
            // ratio is not lost. For a logical size of 1080 by 1920 and 1000 usable rows, the
            // height becomes 900 and the width 506.
            width = height * options.logicalWidth / options.logicalHeight;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    if (window_ == nullptr) {
        LogSdlError("window creation failed");
        return false;
    }
    const Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    if (!headless_) {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_ == nullptr) LogSdlError("accelerated renderer unavailable, using software");
    }
    // Reached with no renderer either in a headless run or after the accelerated attempt failed,
    // so both cases share the software fallback.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, software);
    if (renderer_ == nullptr) {
        LogSdlError("renderer creation failed");
        return false;
    }
    SDL_RendererInfo info{};
    // Asks SDL what it created instead of inferring it from the call that succeeded. This flag
    // selects the drawing routes from here on, and ScaledCopies exists only when it is set.
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (software_) scaledCopies_ = std::make_unique<ScaledCopies>(*renderer_, alive_);
    SetLogicalSize(options.logicalWidth, options.logicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    if (imageUsers++ == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Log::Error(std::string("[Render] PNG support unavailable: ") + IMG_GetError());
    // Set even if PNG support failed to load, because the user count has been raised by then and
    // the destructor must lower it again.
    imageInitialised_ = true;
    return true;
}

Renderer::~Renderer() {
    // Let go while the SDL renderer still exists and before alive_ is reset.
    target_.reset();
    // Textures still held elsewhere must not be freed after SDL has freed them with us.
    alive_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (imageInitialised_ && --imageUsers == 0) IMG_Quit();
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Renderer::Clear(Color color) {
    // Only clearing the screen starts a new frame for the scaled copies. Clearing an offscreen
    // target in the middle of a frame must not count as one.
    if (scaledCopies_ && !target_) scaledCopies_->NextFrame();
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
}

void Renderer::SetLogicalSize(int width, int height) {
    logicalSize_ = {static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderSetLogicalSize(renderer_, width, height);
}

// In real pixels of the current target or output, not in logical units; the read-back methods size
// their buffers from it.
SDL_Point Renderer::OutputSize() const {
    if (target_) return {target_->width(), target_->height()};
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

Vector2 Renderer::WindowToLogical(Vector2 windowPoint) const {
    Vector2 logical;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(std::lround(windowPoint.x)),
                              static_cast<int>(std::lround(windowPoint.y)), &logical.x, &logical.y);
    return logical;
}

Vector2 Renderer::LogicalToWindow(Vector2 logicalPoint) const {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer_, logicalPoint.x, logicalPoint.y, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

void Renderer::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
    if (event.window.windowID != SDL_GetWindowID(window_)) return;
    SDL_Point size{0, 0};
    // The event carries the size in window units, which differ from pixels on high-DPI displays,
    // so the renderer is asked instead.
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    // A listener may remove itself while being called.
    const auto listeners = resizeListeners_;
    // Because the loop runs over a copy, a listener removed by another during this round is still
    // called in it, and one added now waits for the next resize.
    for (const auto& [id, listener] : listeners) listener(size.x, size.y);
}

int Renderer::AddResizeListener(ResizeListener listener) {
    resizeListeners_.emplace_back(nextListenerId_, std::move(listener));
    // Returns the id just stored and then advances it. Ids are not reused after removal, so
    // removing with a stale id finds no entry and does nothing.
    return nextListenerId_++;
}

void Renderer::RemoveResizeListener(int id) {
    std::erase_if(resizeListeners_, [id](const auto& entry) { return entry.first == id; });
}

// Returns null, logged, on failure. The surface is only read and stays the caller's. Its opacity
// is worked out once here, so that later draws can choose a copy over a blend without looking at
// pixels.
std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, &surface);
    if (texture == nullptr) {
        LogSdlError("texture creation failed");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The software renderer scales smoothly only through two temporary surfaces per copy.
    SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto result = std::make_shared<Texture>(texture, alive_, IsOpaque(surface));
    // The software route can blit from system memory, so an ARGB8888 copy of the picture is kept
    // beside the SDL texture; CopyPrescaled reads such copies through pixels().
    if (scaledCopies_)
        result->KeepPixels(
            SurfacePtr(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0)));
    return result;
}

std::shared_ptr<Texture> Renderer::CreateRenderTarget(int width, int height) {
    // A width or height below 1 is raised to 1, since SDL refuses to create an empty texture.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          std::max(1, width), std::max(1, height));
    if (texture == nullptr) {
        LogSdlError("render target creation failed");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The software renderer scales smoothly only through two temporary surfaces per copy.
    SDL_SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto result = std::make_shared<Texture>(texture, alive_);
    {
        // A new target's contents are undefined until cleared. The inner block ends the scope
        // before the return, so the caller's target and clips are already back in place.
        RenderTargetScope scope(*this, result);
        Clear(Color::clear());
    }
    return result;
}

void Renderer::DrawSprite(const Sprite& sprite, const DrawParams& params) {
    if (sprite.IsEmpty()) return;
    SDL_Texture* texture = sprite.texture->Native();
    const SDL_Color c = ToSdl(params.color);
    if (c.a == 0) return;  // blends to nothing either way
    // The box before any rotation or flip; SDL turns it about `center`, which is measured from
    // this box's corner.
    const SDL_FRect dst{params.position.x - params.pivot.x * params.size.x,
                        params.position.y - params.pivot.y * params.size.y, params.size.x,
                        params.size.y};
    if (OutsideView(SpriteBounds(params))) return;
    const int turns = QuarterTurns(params.rotation);
    // False means no prescaled copy could be used, and the general SDL copy below takes over.
    // Angles other than whole quarter turns go there directly.
    if (turns >= 0 && CopyPrescaled(*sprite.texture, sprite.source, dst, c, params.blend,
                                    params.flipX, params.flipY, turns, params.position))
        return;
    // Tint, alpha and blend mode stay on the SDL texture, which several sprites may share, so they
    // are set anew for each draw.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // A plain copy is much cheaper than blending on the software renderer. Not when turned:
    // the corners a rotation uncovers would be copied too.
    const bool copy = sprite.texture->opaque() && c.a == 255 && params.blend == BlendMode::Alpha &&
                      params.rotation == 0;
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : ToSdl(params.blend));
    const SDL_FPoint center{params.pivot.x * params.size.x, params.pivot.y * params.size.y};
    const int flip =
        (params.flipX ? SDL_FLIP_HORIZONTAL : 0) | (params.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive angles and DrawParams counter-clockwise, hence the minus
    // sign.
    SDL_RenderCopyExF(renderer_, texture, &sprite.source, &dst, -params.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

bool Renderer::CopyPrescaled(const Texture& texture, const SDL_Rect& source, const SDL_FRect& dst,
                             SDL_Color color, BlendMode blend, bool flipX, bool flipY,
                             int quarterTurns, Vector2 pivot) {
    // True means the picture is dealt with, including the case of full transparency where there is
    // nothing to draw. False means nothing was drawn and the caller has to use another route.
    if (!scaledCopies_) return false;
    if (color.a == 0) return true;
    const int width = static_cast<int>(std::lround(dst.w));
    const int height = static_cast<int>(std::lround(dst.h));
    // At its own size, unflipped and unturned, the picture can be taken straight from the texture,
    // so no scaled copy is requested for it.
    const bool same =
        width == source.w && height == source.h && !flipX && !flipY && quarterTurns == 0;
    const Texture* scaled =
        same ? &texture
             : scaledCopies_->Get(texture, source, width, height, flipX, flipY, quarterTurns);
    if (scaled == nullptr) return false;
    // Quarter turns uncover no corners, so an opaque picture still covers all it lands on.
    const bool copy = texture.opaque() && color.a == 255 && blend == BlendMode::Alpha;
    const bool across = quarterTurns % 2 == 1;
    // A scaled copy already holds the turned picture, so its rectangle has the turned shape: a 40
    // by 20 sprite turned once is read as 20 by 40.
    const SDL_Rect from =
        same ? source : SDL_Rect{0, 0, across ? height : width, across ? width : height};
    const SDL_FRect landing = Turned(dst, pivot, quarterTurns);
    // The size comes from `from`, not from `landing`, so source and destination match pixel for
    // pixel and SDL has nothing left to scale.
    const SDL_Rect to{static_cast<int>(std::lround(landing.x)),
                      static_cast<int>(std::lround(landing.y)), from.w, from.h};
    if (SDL_Surface* window = DirectTarget(); window != nullptr && scaled->pixels() != nullptr) {
        // Writing to the window surface bypasses SDL's clip rectangle, so the view is handed over
        // explicitly.
        PixelBlit::Blit(*window, View(), *scaled->pixels(), from, to.x, to.y,
                        {color.r, color.g, color.b, color.a},
                        copy ? PixelBlit::Mode::Copy : Blended(blend));
        return true;
    }
    SDL_Texture* native = scaled->Native();
    SDL_SetTextureColorMod(native, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(native, color.a);
    SDL_SetTextureBlendMode(native, copy ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_RenderCopy(renderer_, native, &from, &to);
    return true;
}

// Returns the window's surface only if logical and window pixels coincide: software rendering, no
// offscreen target, scale 1 and a viewport covering the whole window. Otherwise null, and callers
// go through SDL, which applies the scale and offset.
SDL_Surface* Renderer::DirectTarget() {
    if (!software_ || target_) return nullptr;
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // Fetched on each call rather than stored, because resizing the window invalidates the
    // surface.
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (window == nullptr || scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 ||
        viewport.w != window->w || viewport.h != window->h)
        return nullptr;
    // What SDL has queued lies below what is blitted now.
    SDL_RenderFlush(renderer_);
    return window;
}

// The area that can be drawn to, in drawing coordinates: the innermost clip, or the whole viewport
// if none is set. Pushed clips are already intersected with the outer ones, so the top of the
// stack is enough.
SDL_Rect Renderer::View() const {
    if (!clipStack_.empty()) return clipStack_.back();
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // Drawing is relative to the viewport's corner.
    return {0, 0, viewport.w, viewport.h};
}

bool Renderer::OutsideView(const SDL_FRect& box) const {
    const SDL_Rect view = View();
    // A pixel to spare: copies land on rounded positions and sizes.
    const float left = static_cast<float>(view.x) - 1, top = static_cast<float>(view.y) - 1;
    const float right = static_cast<float>(view.x + view.w) + 1;
    const float bottom = static_cast<float>(view.y + view.h) + 1;
    // With a view starting at x 0, a box ending at -0.5 is kept and one ending at -2 is skipped.
    return box.x + box.w < left || box.y + box.h < top || box.x > right || box.y > bottom;
}

void Renderer::DrawSliced(const Sprite& sprite, const DrawParams& params) {
    if (sprite.IsEmpty()) return;
    const SpriteBorder& b = sprite.border;
    if (b.IsZero() || sprite.source.w <= 0 || sprite.source.h <= 0) {
        DrawSprite(sprite, params);
        return;
    }
    // A sprite smaller than its borders shrinks them to fit. With borders of 20 and 20 on a width
    // of 30 the scale is 0.75, so each takes 15 and the middle column vanishes. The lower limit of
    // 1 avoids dividing by zero when one axis has no borders.
    const float scaleX = std::min(1.0f, params.size.x / std::max(1.0f, b.left + b.right));
    const float scaleY = std::min(1.0f, params.size.y / std::max(1.0f, b.top + b.bottom));
    const float xs[4] = {0, b.left * scaleX, params.size.x - b.right * scaleX, params.size.x};
    const float ys[4] = {0, b.top * scaleY, params.size.y - b.bottom * scaleY, params.size.y};
    const float sw = static_cast<float>(sprite.source.w), sh = static_cast<float>(sprite.source.h);
    // The texture is cut at the full border width even where the drawn border was shrunk, so the
    // whole corner picture is squeezed rather than cropped.
    const float us[4] = {0, b.left / sw, 1 - b.right / sw, 1};
    const float vs[4] = {0, b.top / sh, 1 - b.bottom / sh, 1};
    const QuadTransform transform(params);
    const SDL_Color colour = ToSdl(params.color);
    // The scratch vectors keep their capacity between draws. DrawGeometry reads them through
    // spans, so code below it must not modify these two; it uses scratchRun_ and scratchSpans_ for
    // its own work.
    scratchVertices_.clear();
    scratchIndices_.clear();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            scratchVertices_.push_back(
                {transform.Apply({xs[col], ys[row]}), colour, SourceUv(sprite, us[col], vs[row])});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Vertices were added row by row, four to a row: i is a cell's top left, i + 1 its top
            // right, i + 5 its bottom right and i + 4 its bottom left. In this order an unrotated,
            // unflipped cell passes UprightQuad on the software renderer.
            const int i = row * 4 + col;
            scratchIndices_.insert(scratchIndices_.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
        }
    DrawGeometry(sprite.texture.get(), scratchVertices_, scratchIndices_, params.blend);
}

void Renderer::DrawFilled(const Sprite& sprite, const DrawParams& params, const FillParams& fill) {
    if (sprite.IsEmpty()) return;
    const std::vector<Vector2> polygon = FillShape::Polygon(fill);
    // Fewer than three points enclose no area, so nothing is drawn.
    if (polygon.size() >= 3) DrawPolygon(sprite, params, polygon);
}

void Renderer::DrawPolygon(const Sprite& sprite, const DrawParams& params,
                           std::span<const Vector2> unitPolygon) {
    // Each unit point serves twice, scaled by the size for its place on screen and unscaled for
    // its place in the picture, so the shape uncovers the sprite without stretching it.
    const QuadTransform transform(params);
    const SDL_Color colour = ToSdl(params.color);
    scratchVertices_.clear();
    scratchIndices_.clear();
    for (const Vector2& p : unitPolygon)
        scratchVertices_.push_back({transform.Apply({p.x * params.size.x, p.y * params.size.y}),
                                    colour, SourceUv(sprite, p.x, p.y)});
    // A fan around the first point: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). This
    // covers the polygon correctly only if the first point sees all the others, as in a convex
    // shape.
    for (int i = 1; i + 1 < static_cast<int>(unitPolygon.size()); ++i)
        scratchIndices_.insert(scratchIndices_.end(), {0, i, i + 1});
    DrawGeometry(sprite.texture.get(), scratchVertices_, scratchIndices_, params.blend);
}

void Renderer::DrawRect(const Rect& rect, Color color, BlendMode blend) {
    const SDL_Color c = ToSdl(color);
    // The draw colour and blend mode belong to the whole renderer and are left changed by other
    // calls, so both are set before the fill.
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode blend) {
    if (vertices.empty() || indices.empty()) return;
    if (software_) {
        DrawSoftwareGeometry(texture, vertices, indices, blend);
        return;
    }
    SubmitGeometry(texture != nullptr ? texture->Native() : nullptr, vertices, indices, blend);
}

void Renderer::SubmitGeometry(SDL_Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, BlendMode blend) {
    if (indices.empty()) return;
    if (texture != nullptr) {
        // Vertex colours carry the tint; a colour left on the texture would apply twice.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, ToSdl(blend));
    } else {
        // Without a texture, SDL takes the blend mode for geometry from the renderer's draw state.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0)
        LogSdlError("geometry draw failed");
}

// SDL's software renderer blends each untextured triangle through a temporary surface the
// size of its bounds and textured ones through a slow per-pixel path; upright quads of one
// colour (particles, strips of beams) go as fills or prescaled copies instead.
void Renderer::DrawSoftwareGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode blend) {
    const auto outside = [&](int index) {
        return index < 0 || static_cast<std::size_t>(index) >= vertices.size();
    };
    // The steps below index the vertices unchecked, so one bad index rejects the whole batch
    // before anything is drawn.
    if (std::any_of(indices.begin(), indices.end(), outside)) {
        Log::Error("[Render] geometry index beyond its vertices; not drawn");
        return;
    }
    SDL_Texture* native = texture != nullptr ? texture->Native() : nullptr;
    scratchRun_.clear();
    // Triangles without a cheaper route collect in scratchRun_ and go to SDL together. The cheap
    // routes call this before they draw, so that triangles listed earlier stay underneath. An
    // empty run costs nothing, as SubmitGeometry returns at once.
    const auto flush = [&] {
        SubmitGeometry(native, vertices, scratchRun_, blend);
        scratchRun_.clear();
    };
    // Leftover indices that form no full triangle are ignored: of 8, the first 6 are used.
    const std::size_t count = indices.size() - indices.size() % 3;
    std::size_t i = 0;
    while (i < count) {
        if (i + 6 <= count) {
            const std::span<const int> six = indices.subspan(i, 6);
            const std::optional<SDL_FRect> quad = UprightQuad(vertices, six);
            // A quad out of view is skipped without a flush. If the quad cannot be drawn cheaply,
            // only its first triangle is handled below, and the next pass looks at six indices
            // again from the second.
            if (quad && (OutsideView(*quad) ||
                         DrawUprightQuad(texture, vertices, six, *quad, blend, flush))) {
                i += 6;
                continue;
            }
        }
        const std::span<const int> three = indices.subspan(i, 3);
        i += 3;
        if (OutsideView(TriangleBounds(vertices, three))) continue;
        if (texture == nullptr && FillSpans(vertices, three, blend, flush)) continue;
        scratchRun_.insert(scratchRun_.end(), three.begin(), three.end());
    }
    flush();
}

// A triangle of (nearly) one colour as one row of pixels after another, which the software
// renderer blends straight into the target. Pixel centres decide what is covered, so two
// triangles sharing an edge neither overlap nor leave a seam.
template <class Flush>
bool Renderer::FillSpans(std::span<const Vertex> vertices, std::span<const int> three,
                         BlendMode blend, const Flush& flush) {
    const Vertex* v[3];
    for (int k = 0; k < 3; ++k) v[k] = &vertices[static_cast<std::size_t>(three[k])];
    int sum[4] = {0, 0, 0, 0};
    // The spread is checked before anything is flushed or drawn, so on false the pending run is
    // untouched and the caller can append this triangle to it.
    for (const auto channel : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a}) {
        const int c0 = v[0]->color.*channel, c1 = v[1]->color.*channel, c2 = v[2]->color.*channel;
        if (std::max({c0, c1, c2}) - std::min({c0, c1, c2}) > kSpanColourSpread) return false;
    }
    for (int k = 0; k < 3; ++k) {
        sum[0] += v[k]->color.r;
        sum[1] += v[k]->color.g;
        sum[2] += v[k]->color.b;
        sum[3] += v[k]->color.a;
    }
    flush();
    // Rows beyond the view are skipped, not clipped one by one.
    const SDL_Rect view = View();
    const float top = std::max(std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y}),
                               static_cast<float>(view.y));
    const float bottom = std::min(std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y}),
                                  static_cast<float>(view.y + view.h));
    scratchSpans_.clear();
    // Row y is included if its centre y + 0.5 lies in [top, bottom): a top of 10.2 starts at row
    // 10, one of 10.6 at row 11.
    for (int y = static_cast<int>(std::ceil(top - 0.5f)); y + 0.5f < bottom; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint a = v[k]->position, b = v[(k + 1) % 3]->position;
            // An edge counts only if its ends lie on different sides of the row's centre, with an
            // end exactly on it taken as above. Horizontal edges are thereby skipped, so the
            // division below never sees equal heights, and a corner on the centre line is not
            // counted twice.
            if ((a.y <= cy) == (b.y <= cy)) continue;
            const float x = a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // The same centre rule applies across the row: edges at 2.3 and 5.6 fill pixels 2 to 5,
        // and a neighbour sharing the edge at 5.6 starts at 6.
        const int x0 = static_cast<int>(std::ceil(left - 0.5f));
        const int x1 = static_cast<int>(std::ceil(right - 0.5f));
        if (x1 > x0) scratchSpans_.push_back({x0, y, x1 - x0, 1});
    }
    // No pixel centre is covered, so the triangle is finished; false would send it on to SDL's
    // slow route.
    if (scratchSpans_.empty()) return true;
    const SDL_Color colour{static_cast<Uint8>(sum[0] / 3), static_cast<Uint8>(sum[1] / 3),
                           static_cast<Uint8>(sum[2] / 3), static_cast<Uint8>(sum[3] / 3)};
    if (SDL_Surface* window = DirectTarget()) {
        PixelBlit::Fill(*window, View(), scratchSpans_, {colour.r, colour.g, colour.b, colour.a},
                        Blended(blend));
        return true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(renderer_, scratchSpans_.data(), static_cast<int>(scratchSpans_.size()));
    return true;
}

template <class Flush>
bool Renderer::DrawUprightQuad(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> six, const SDL_FRect& quad, BlendMode blend,
                               const Flush& flush) {
    const Vertex& topLeft = vertices[static_cast<std::size_t>(six[0])];
    const Vertex& bottomRight = vertices[static_cast<std::size_t>(six[2])];
    // Flushed even if the prescaled copy then fails. The order still holds, because the caller
    // puts the quad's triangles into a new run after the flushed one.
    flush();
    if (texture == nullptr) {
        // UprightQuad has made sure that all four corners share one colour, so one of them can
        // stand for all.
        const SDL_Color c = topLeft.color;
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &quad);
        return true;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    // Turns texture fractions back into whole source pixels, undoing SourceUv: 0.3125 of a width
    // of 256 is pixel 80. No flips are passed on, because UprightQuad rejects mirrored mappings.
    const int x0 = static_cast<int>(std::lround(topLeft.tex_coord.x * w));
    const int y0 = static_cast<int>(std::lround(topLeft.tex_coord.y * h));
    const int x1 = static_cast<int>(std::lround(bottomRight.tex_coord.x * w));
    const int y1 = static_cast<int>(std::lround(bottomRight.tex_coord.y * h));
    return CopyPrescaled(*texture, {x0, y0, x1 - x0, y1 - y0}, quad, topLeft.color, blend, false,
                         false);
}

void Renderer::DrawGeometry(const Texture* texture, const GeometryBatch& batch, BlendMode blend) {
    DrawGeometry(texture, batch.vertices(), batch.indices(), blend);
}

void Renderer::PushClipRect(const Rect& rect) {
    // Rounds outwards so that partly covered pixels stay visible: x 10.4 with width 5.2 becomes 10
    // to 16.
    const int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
    const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
    const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clipStack_.empty()) {
        SDL_Rect inner;
        if (SDL_IntersectRect(&clip, &clipStack_.back(), &inner) == SDL_TRUE)
            clip = inner;
        else
            clip = {0, 0, 0, 0};
    }
    // Pushed even if the intersection is empty, so that each push still pairs with one pop.
    clipStack_.push_back(clip);
    ApplyClip();
}

void Renderer::PopClipRect() {
    if (clipStack_.empty()) {
        Log::Error("[Render] PopClipRect without a matching PushClipRect");
        return;
    }
    clipStack_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& clip = clipStack_.back();
    // Back ends disagree on what an empty clip rectangle means; a one-pixel clip off
    // screen hides everything on all of them.
    const SDL_Rect nothing{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip.w > 0 && clip.h > 0 ? &clip : &nothing);
}

void Renderer::SetTarget(std::shared_ptr<Texture> target) {
    target_ = std::move(target);
    if (SDL_SetRenderTarget(renderer_, target_ ? target_->Native() : nullptr) != 0)
        LogSdlError("render target switch failed");
}

std::optional<PixelBuffer> Renderer::ReadPixels() const {
    const SDL_Point size = OutputSize();
    PixelBuffer buffer;
    buffer.width = size.x;
    buffer.height = size.y;
    // Sized for the whole target before the call, as SDL writes straight into it. RGBA32 means the
    // bytes r, g, b, a in that order on any platform, which Rgba has to match, and rows are packed
    // without padding.
    buffer.pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    const SDL_Rect all{0, 0, size.x, size.y};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, buffer.pixels.data(),
                             size.x * static_cast<int>(sizeof(Rgba))) != 0) {
        LogSdlError("frame read-back failed");
        return std::nullopt;
    }
    return buffer;
}

// Saves the current target if one is set, else the window's output. Read a frame before Present,
// after which SDL no longer guarantees its contents.
bool Renderer::SavePng(const std::filesystem::path& file) const {
    const SDL_Point size = OutputSize();
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        LogSdlError("screenshot surface allocation failed");
        return false;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    const SDL_Rect all{0, 0, size.x, size.y};
    // Passes the surface's own pitch, since rows of 3-byte pixels may be padded.
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGB24, surface->pixels,
                             surface->pitch) != 0) {
        LogSdlError("frame read-back failed");
        return false;
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("[Render] could not write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

RenderTargetScope::RenderTargetScope(Renderer& renderer, std::shared_ptr<Texture> target)
    : renderer_(renderer), previous_(renderer.target_), previousClips_(renderer.clipStack_) {
    // The saved clips are in the old target's coordinates and would cut the new one in the wrong
    // place, so the scope starts unclipped.
    renderer_.clipStack_.clear();
    renderer_.SetTarget(std::move(target));
    renderer_.ApplyClip();
}

RenderTargetScope::~RenderTargetScope() {
    // The target is switched back first, so that ApplyClip sets the restored clip on the target it
    // belongs to. Nested scopes must end in reverse order, which local variables do by themselves.
    renderer_.SetTarget(std::move(previous_));
    renderer_.clipStack_ = std::move(previousClips_);
    renderer_.ApplyClip();
}

}  // namespace engine
