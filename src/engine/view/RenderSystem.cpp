/*
 * Runs the drawing of a frame as an engine system in the render phase. A frame matches the
 * renderer to the screen size, collects the drawables into one pass per camera, draws the texture
 * cameras and then the screen cameras, runs pending captures and presents. RenderCamera draws a
 * single camera on demand through the same DrawPass. Both refill the shared order_ before walking
 * its passes.
 */
#include "engine/view/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/view/Camera.h"
#include "engine/view/DrawContext.h"
#include "engine/view/Drawable.h"
#include "engine/view/Screen.h"

namespace engine {
namespace {

RenderSystem*& CurrentSystem() {
    static RenderSystem* current = nullptr;
    return current;
}

// The rect is in fractions of the target: (0, 0, 1, 1) covers it, (0, 0, 0.5, 1) does not.
bool CoversTarget(const Camera& camera) {
    const Rect& r = camera.rect();
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
}

}  // namespace

RenderSystem::RenderSystem(Renderer& renderer, SpriteLibrary& sprites, TextRenderer* text)
    : renderer_(renderer), sprites_(sprites), text_(text), present_(!renderer.IsHeadless()) {
    if (!renderer.IsHeadless()) {
        int width = 0, height = 0;
        SDL_GetWindowSize(renderer.Window(), &width, &height);
        // Fits the current window size at once, as the listener handles later resizes.
        Screen::FitOutput(width, height);
        resizeListener_ = renderer.AddResizeListener([](int outputWidth, int outputHeight) {
            Screen::FitOutput(outputWidth, outputHeight);
        });
    }
    systemId_ = Engine::AddSystem(FramePhase::Render, [this] { RenderFrame(); });
    CurrentSystem() = this;
}

RenderSystem::~RenderSystem() {
    // The engine's callback captures this object, so it has to be removed before the object goes.
    Engine::RemoveSystem(systemId_);
    if (resizeListener_ != 0) renderer_.RemoveResizeListener(resizeListener_);
    // Leaves the entry alone if a newer system has already taken it.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return CurrentSystem();
}

void RenderSystem::SyncScreen() {
    const Vector2 logical = renderer_.LogicalSize();
    if (static_cast<int>(logical.x) == Screen::width() &&
        static_cast<int>(logical.y) == Screen::height())
        return;
    // Headless the window is only a frame buffer: it takes the logical size so that a frame
    // reads back pixel for pixel.
    if (renderer_.IsHeadless())
        SDL_SetWindowSize(renderer_.Window(), Screen::width(), Screen::height());
    renderer_.SetLogicalSize(Screen::width(), Screen::height());
}

void RenderSystem::RenderFrame() {
    SyncScreen();
    drawCount_ = 0;
    // With drawing off, a waiting capture still gets a fully drawn frame; otherwise nothing is
    // cleared or presented.
    if (!drawing_ && captures_.empty()) return;
    order_.Collect(SceneOrder::Kind::Drawables);
    // Texture cameras go first, so screen cameras can show this frame's textures.
    for (const CameraPass& pass : order_.passes()) {
        if (!pass.camera->targetTexture()) continue;
        RenderTargetScope scope(renderer_, pass.camera->targetTexture());
        DrawPass(pass, true);
    }
    // The first full-screen camera's clear doubles as the frame's clear.
    bool cleared = false;
    for (const CameraPass& pass : order_.passes()) {
        if (pass.camera->targetTexture()) continue;
        if (!cleared) {
            cleared = true;
            // A full-screen solid camera clears the frame to its own colour and skips its own
            // fill. For a half-width one the frame goes black first, then DrawPass fills its half.
            const bool covers =
                CoversTarget(*pass.camera) && pass.camera->clearFlags() == CameraClear::SolidColor;
            renderer_.Clear(covers ? pass.camera->backgroundColor() : Color::black());
            DrawPass(pass, !covers);
        } else {
            DrawPass(pass, true);
        }
    }
    if (!cleared) renderer_.Clear(Color::black());
    std::vector<std::function<void(Renderer&)>> captures;
    // Emptied before running, so a capture that requests another is queued for the next frame
    // instead of growing the list being walked.
    captures.swap(captures_);
    // Runs before Present, since SDL does not keep the back buffer's contents valid after it.
    for (auto& capture : captures) Guarded("Capture", [&] { capture(renderer_); });
    if (present_) {
        renderer_.Present();
    } else {
        // SDL queues draw calls until something needs the pixels; without a present the
        // queue of every frame would pile up.
        SDL_RenderFlush(renderer_.Native());
    }
}

void RenderSystem::CaptureNextFrame(std::function<void(Renderer&)> onDrawn) {
    if (onDrawn) captures_.push_back(std::move(onDrawn));
}

// Draws nothing if the camera has no pass. It does not present, and it adds to drawCount_ without
// resetting it.
void RenderSystem::RenderCamera(Camera& camera) {
    SyncScreen();
    order_.Collect(SceneOrder::Kind::Drawables);
    for (const CameraPass& pass : order_.passes()) {
        if (pass.camera != &camera) continue;
        if (camera.targetTexture()) {
            RenderTargetScope scope(renderer_, camera.targetTexture());
            DrawPass(pass, true);
        } else {
            DrawPass(pass, true);
        }
        return;
    }
}

void RenderSystem::DrawPass(const CameraPass& pass, bool clear) {
    const Camera& camera = *pass.camera;
    const Rect viewport = camera.pixelRect();
    renderer_.PushClipRect(viewport);
    // A rectangle fills only this viewport, where a clear would wipe the other cameras' output; a
    // translucent background blends over what is there.
    if (clear && camera.clearFlags() == CameraClear::SolidColor)
        renderer_.DrawRect(viewport, camera.backgroundColor(), BlendMode::Alpha);

    DrawContext context{
        renderer_, sprites_, text_, camera, camera.WorldToScreenMatrix(), camera.pixelsPerUnit()};
    int clip = -1;
    bool clipPushed = false;
    // The clip changes only when an entry's index differs from the last, so neighbours in the same
    // group share one push. At most one group clip sits on top of the viewport's.
    for (const SceneEntry& entry : pass.entries) {
        if (entry.clip != clip) {
            if (clipPushed) renderer_.PopClipRect();
            clip = entry.clip;
            clipPushed = false;
            if (const std::optional<Rect> rect = order_.ScreenClip(clip, camera)) {
                renderer_.PushClipRect(*rect);
                clipPushed = true;
            }
        }
        context.alpha = entry.alpha;
        // Valid because both callers collect with Kind::Drawables.
        auto* drawable = static_cast<Drawable*>(entry.component);
        Guarded("Draw", [&] { drawable->Draw(context); });
        ++drawCount_;
    }
    // Pushes and pops must balance, or this clip would carry into the next camera's pass.
    if (clipPushed) renderer_.PopClipRect();
    renderer_.PopClipRect();
}

}  // namespace engine
