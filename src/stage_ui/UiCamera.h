#pragma once

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The camera of the UI root above `from`; none outside a UI root.
engine::Camera* UiCameraOver(const engine::Transform& from);
