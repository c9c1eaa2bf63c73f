/*
 * Converts between world, screen and viewport coordinates and keeps the list from which cameras
 * are picked for drawing and layer lookup. The conversions build on one another: targetSize feeds
 * pixelRect, which gives the scale, and WorldToScreenMatrix joins that with the camera's position.
 * Nothing is cached, so a changed size, viewport or target counts from the next call.
 */
#include "engine/view/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/view/Screen.h"

namespace engine {
namespace {

// Every camera in order of creation.
std::vector<Camera*>& Registry() {
    // Created on first use, so it exists before the first camera registers, whatever the order of
    // static initialisation.
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

void Camera::SetOrthographicSize(float size) {
    // A zero size would map the whole world onto one line.
    orthographicSize_ = std::max(size, 1e-4f);
}

Vector2 Camera::targetSize() const {
    if (targetTexture_)
        return {static_cast<float>(targetTexture_->width()),
                static_cast<float>(targetTexture_->height())};
    return Screen::size();
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    return {rect_.x * size.x, rect_.y * size.y, rect_.width * size.x, rect_.height * size.y};
}

// An empty viewport yields 1 instead of a division by zero.
float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

// The orthographic size is half the view's height, hence the doubling: 600 pixels at size 5 give
// 60 per unit.
float Camera::pixelsPerUnit() const {
    return pixelRect().height / (2 * orthographicSize_);
}

Rect Camera::worldRect() const {
    const Vector3 centre = transform().position();
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Rect pixels = pixelRect();
    const Vector3 centre = transform().position();
    const float ppu = pixelsPerUnit();
    Affine2D m;
    m.a = ppu;
    // Negative because world y points up and screen y down. On an 800 x 600 viewport at 60 pixels
    // per unit, with the camera at the origin, world (1, 2) lands on (460, 180).
    m.d = -ppu;
    m.tx = pixels.x + pixels.width * 0.5f - centre.x * ppu;
    m.ty = pixels.y + pixels.height * 0.5f + centre.y * ppu;
    return m;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = WorldToScreenMatrix().Apply(world.xy());
    return {p.x, p.y, world.z - transform().position().z};
}

// Takes z as a distance from the camera and adds the camera's z back, mirroring
// WorldToScreenPoint.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 p = WorldToScreenMatrix().Inverse().Apply(screen.xy());
    return {p.x, p.y, transform().position().z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height,
            viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

std::vector<Camera*> Camera::InDrawOrder() {
    std::vector<Camera*> cameras;
    InDrawOrder(cameras);
    return cameras;
}

void Camera::InDrawOrder(std::vector<Camera*>& cameras) {
    // Earlier contents are dropped, not appended to.
    cameras.clear();
    for (Camera* camera : Registry())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // Insertion sort: stable, in place and without the buffer std::stable_sort takes.
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth_ < cameras[j - 1]->depth_; --j)
            std::swap(cameras[j], cameras[j - 1]);
}

Camera* Camera::ForLayer(int layer) {
    const std::vector<Camera*> cameras = InDrawOrder();
    // Searched from the back, as the camera drawn last is in front; those drawing into a texture
    // are skipped.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (!(*it)->targetTexture_ && (*it)->Sees(layer)) return *it;
    return nullptr;
}

}  // namespace engine
