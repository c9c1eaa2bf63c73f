#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"
#include "engine/view/SceneOrder.h"

namespace engine {

class Camera;

// Draws the scene every frame in the Render phase: cameras with a target texture into
// their textures first, then the screen cameras, each with its drawables in SceneOrder's
// order. Keeps the renderer's logical size on the Screen's and, in a window, the Screen
// fitted to the window (headless the frame takes the Screen's size). The backend objects must
// outlive it. One at a time: the latest one made is Current().
class RenderSystem {
public:
    RenderSystem(Renderer& renderer, SpriteLibrary& sprites, TextRenderer* text);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();

    Renderer& renderer() const { return renderer_; }
    SpriteLibrary& sprites() const { return sprites_; }
    TextRenderer* text() const { return text_; }

    // Presenting is on in a window and off headless, where there is nothing to show and
    // a test reads the frame back after the step.
    void SetPresent(bool present) { present_ = present; }
    // Off, frames are not drawn unless a capture waits for one: a headless run that nobody
    // looks at saves the drawing, and nothing in the game reads what was drawn.
    void SetDrawing(bool drawing) { drawing_ = drawing; }

    // Called once with the renderer when the next frame is fully drawn and not yet
    // presented, so it can read the whole screen back (a presented frame may be gone).
    void CaptureNextFrame(std::function<void(Renderer&)> onDrawn);

    // One whole frame, as the Render phase runs it.
    void RenderFrame();
    // Just this camera, now, into its target texture (or onto the current target).
    void RenderCamera(Camera& camera);

    // Drawables drawn in the last frame.
    int drawCount() const { return drawCount_; }

private:
    void SyncScreen();
    void DrawPass(const CameraPass& pass, bool clear);

    Renderer& renderer_;
    SpriteLibrary& sprites_;
    TextRenderer* text_;
    SceneOrder order_;
    bool present_;
    bool drawing_ = true;
    int systemId_ = 0;
    int resizeListener_ = 0;
    int drawCount_ = 0;
    std::vector<std::function<void(Renderer&)>> captures_;
};

}  // namespace engine
