#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Affine2D.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"
#include "engine/view/Layers.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

// An orthographic camera looking down +z at the x-y plane of the world (y up). The view
// is centred on the camera's position and is 2 x orthographicSize world units high; its
// width follows the aspect ratio of the viewport. Rotation and scale of the camera's
// object are ignored.
//
// Screen points are logical pixels of what the camera draws into (the screen, or its
// target texture): origin at the top-left, y down. Viewport points are the same relative
// to the camera's viewport: (0, 0) its top-left corner, (1, 1) its bottom-right. The z of
// a screen or viewport point is the distance along z from the camera.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    LayerMask cullingMask() const { return cullingMask_; }
    void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
    bool Sees(int layer) const { return (cullingMask_ & Layers::Mask(layer)) != 0; }
    // Cameras draw by ascending depth, so a higher depth draws over a lower one.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClear clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // Normalised viewport within the target, top-left origin; the whole target by default.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& normalised) { rect_ = normalised; }

    // While set, the camera draws into this texture instead of the screen.
    const std::shared_ptr<Texture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { targetTexture_ = std::move(texture); }

    // Size in pixels of what the camera draws into.
    Vector2 targetSize() const;
    // The viewport in pixels of the target.
    Rect pixelRect() const;
    float aspect() const;
    // Pixels per world unit.
    float pixelsPerUnit() const;
    // The world rectangle the camera shows (x, y its bottom-left corner).
    Rect worldRect() const;

    Affine2D WorldToScreenMatrix() const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Active, enabled cameras in draw order: ascending depth, then order of creation.
    static std::vector<Camera*> InDrawOrder();
    // The same into `cameras`, which keeps its capacity.
    static void InDrawOrder(std::vector<Camera*>& cameras);
    // The front-most active camera that draws `layer` onto the screen; null when none.
    static Camera* ForLayer(int layer);

private:
    float orthographicSize_ = 5;
    LayerMask cullingMask_ = Layers::Everything;
    float depth_ = 0;
    CameraClear clearFlags_ = CameraClear::SolidColor;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
    Rect rect_{0, 0, 1, 1};
    std::shared_ptr<Texture> targetTexture_;
};

}  // namespace engine
