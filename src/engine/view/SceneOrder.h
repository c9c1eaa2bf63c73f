#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class RenderGroup;

// One drawable or collider of the frame with its sort keys.
struct SceneEntry {
    Component* component = nullptr;
    int layer = 0;
    int groupDepth = 0;
    int depth = 0;
    float z = 0;
    int sequence = 0;
    // Inherited from the groups and parent widgets above it, its own alpha not included.
    float alpha = 1;
    // Index into SceneOrder::clips(); -1 when nothing clips it.
    int clip = -1;
    // Place in the walk: breaks the ties the sort rule leaves, between drawables of one object.
    int order = 0;
};

// A clipping group and the clip node of the next clipping group above it.
struct ClipNode {
    const RenderGroup* group = nullptr;
    int parent = -1;
};

struct CameraPass {
    Camera* camera = nullptr;
    std::vector<SceneEntry> entries;
};

// The order things are drawn in, which is also the order pointer hit tests follow (front
// to back, from the end):
//
// 1. Cameras by ascending depth (ties: order of creation). A camera takes the drawables
//    of active objects whose layer is in its culling mask; each camera that sees an
//    object draws it.
// 2. Within a camera, by the depth of the object's render group (the nearest UIPanel on
//    the object or above it; 0 when there is none), lower first.
// 3. Then by the drawable's depth (widget depth, or the sorting order of sprite, mesh,
//    line and particle renderers), lower first.
// 4. Then by world z, greater z (farther from the camera, which looks toward +z) first.
// 5. Then in hierarchy order: depth first, a parent before its children, earlier
//    siblings first; roots as SceneRegistry::Roots lists them. Several drawables on one
//    object keep the order of their components.
//
// A collider sorts as a drawable on its object would: with the depth of the drawable on
// its object, or, when its object has none, the highest depth among the drawables below
// it in the same group (0 when there are none).
class SceneOrder {
public:
    enum class Kind { Drawables, Colliders };

    // Gathers what the active cameras see now.
    void Collect(Kind kind);

    const std::vector<CameraPass>& passes() const { return passes_; }
    const std::vector<ClipNode>& clips() const { return clips_; }

    // True when the world point lies inside every clip rectangle of the chain.
    bool InsideClip(int clip, Vector2 world) const;
    // The chain's clip as a rectangle on the camera's target (each clip rectangle's screen
    // bounding box, intersected); nullopt when nothing clips.
    std::optional<Rect> ScreenClip(int clip, const Camera& camera) const;

    // The sort rule within a camera: true when `a` draws before (behind) `b`.
    static bool DrawsBefore(const SceneEntry& a, const SceneEntry& b);

private:
    struct WalkState {
        const RenderGroup* group = nullptr;
        int groupDepth = 0;
        float alpha = 1;
        int clip = -1;
    };

    std::optional<int> Walk(GameObject& object, WalkState state, Kind kind);

    std::vector<SceneEntry> all_;
    std::vector<CameraPass> passes_;
    std::vector<ClipNode> clips_;
    std::vector<GameObject*> roots_;
    std::vector<Camera*> cameras_;
    int sequence_ = 0;
};

}  // namespace engine
