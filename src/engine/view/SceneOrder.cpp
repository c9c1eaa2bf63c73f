/*
 * Flattens the object tree into one sorted entry list per camera. Collect walks down from the
 * registry's roots into a shared list, then copies to each camera the entries whose layer it sees
 * and sorts them. The walk passes group, alpha and clip down by value and hands the highest depth
 * back up, which is how a collider without a drawable beside it finds its depth. Clip numbers in
 * the entries index the nodes built by the same Collect, so they mean nothing after the next one.
 */
#include "engine/view/SceneOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"
#include "engine/view/Drawable.h"
#include "engine/view/RenderGroup.h"
#include "engine/view/SceneRegistry.h"

namespace engine {
namespace {

// Rectangles that miss each other give a zero size, never a negative one: spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and a width of 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

// Entries of one object with equal depths tie here, since they share group, z and sequence; both
// directions then return false and Collect decides by `order`.
bool SceneOrder::DrawsBefore(const SceneEntry& a, const SceneEntry& b) {
    if (a.groupDepth != b.groupDepth) return a.groupDepth < b.groupDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.z != b.z) return a.z > b.z;
    return a.sequence < b.sequence;
}

void SceneOrder::Collect(Kind kind) {
    all_.clear();
    clips_.clear();
    sequence_ = 0;
    SceneRegistry::Roots(roots_);
    for (GameObject* root : roots_) Walk(*root, WalkState{}, kind);

    Camera::InDrawOrder(cameras_);
    // Passes left from the last frame are reused, so each one's entries are cleared below while
    // their storage stays.
    passes_.resize(cameras_.size());
    for (std::size_t i = 0; i < cameras_.size(); ++i) {
        CameraPass& pass = passes_[i];
        pass.camera = cameras_[i];
        pass.entries.clear();
        for (const SceneEntry& entry : all_)
            if (pass.camera->Sees(entry.layer)) {
                pass.entries.push_back(entry);
                // The size after the push numbers the entries 1, 2, 3 in walk order, separately
                // for each camera.
                pass.entries.back().order = static_cast<int>(pass.entries.size());
            }
        // As stable as std::stable_sort, without the buffer it allocates each frame.
        std::sort(pass.entries.begin(), pass.entries.end(),
                  [](const SceneEntry& a, const SceneEntry& b) {
                      if (DrawsBefore(a, b)) return true;
                      if (DrawsBefore(b, a)) return false;
                      return a.order < b.order;
                  });
    }
}

// Entries are appended for the object and its children, and the result is the highest drawable
// depth found, or nullopt for an inactive object, a subtree without drawables, or one that starts
// a new group.
std::optional<int> SceneOrder::Walk(GameObject& object, WalkState state, Kind kind) {
    if (!object.activeInHierarchy()) return std::nullopt;
    const RenderGroup* outerGroup = state.group;
    // Nothing below changes the object's components, so the list is read in place.
    const auto& components = object.components();
    for (const auto& owned : components) {
        const auto* group = dynamic_cast<const RenderGroup*>(owned.get());
        // A disabled group is passed over, so the object stays in the outer group unless a later
        // component is an enabled one.
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        state.group = group;
        state.groupDepth = group->depth();
        // Group alphas multiply on the way down: a group at 0.5 inside another at 0.5 gives its
        // drawables 0.25.
        state.alpha *= group->groupAlpha();
        if (group->localClipRect()) {
            // The new node's parent is the clip in force so far, so nested groups narrow it. A
            // group without a rectangle leaves the outer clip as it is.
            clips_.push_back({group, state.clip});
            state.clip = static_cast<int>(clips_.size()) - 1;
        }
        break;
    }

    // Taken before the children are walked, so a parent sorts ahead of them even though its
    // collider entry is appended after theirs.
    const int sequence = sequence_++;
    const int layer = object.layer();
    const float z = object.transform().position().z;
    std::optional<int> ownDepth;
    float childAlpha = state.alpha;
    for (const auto& owned : components) {
        auto* drawable = dynamic_cast<Drawable*>(owned.get());
        if (drawable == nullptr || !drawable->isActiveAndEnabled()) continue;
        const int depth = drawable->sortingDepth();
        // Worked out for colliders too, which borrow this depth further down.
        ownDepth = ownDepth ? std::max(*ownDepth, depth) : depth;
        childAlpha *= drawable->alphaForChildren();
        if (kind == Kind::Drawables)
            all_.push_back(
                {drawable, layer, state.groupDepth, depth, z, sequence, state.alpha, state.clip});
    }

    std::optional<int> below;
    WalkState childState = state;
    childState.alpha = childAlpha;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (const auto depth = Walk(*object.GetChild(i), childState, kind))
            below = below ? std::max(*below, *depth) : *depth;
    }

    if (kind == Kind::Colliders) {
        // The object's own depth wins even when lower: own 3 with 7 below gives 3, no own depth
        // gives 7, and neither gives 0.
        const int depth = ownDepth.value_or(below.value_or(0));
        for (const auto& owned : components) {
            auto* collider = dynamic_cast<BoxCollider2D*>(owned.get());
            if (collider == nullptr || !collider->isActiveAndEnabled()) continue;
            all_.push_back({collider, layer, state.groupDepth, depth, z, sequence, 1, state.clip});
        }
    }

    // Depths compare only within one group, so an object that opens a group reports nothing to the
    // collider above it.
    if (state.group != outerGroup) return std::nullopt;
    if (ownDepth && below) return std::max(*ownDepth, *below);
    return ownDepth ? ownDepth : below;
}

// Goes from the innermost node outwards and tests the point in each group's local space, so
// rotated groups are tested exactly. Points on an edge count as inside, and a clip of -1 lets
// everything through.
bool SceneOrder::InsideClip(int clip, Vector2 world) const {
    for (int node = clip; node >= 0; node = clips_[node].parent) {
        const RenderGroup* group = clips_[node].group;
        const std::optional<Rect> rect = group->localClipRect();
        if (!rect) continue;
        const Vector3 local = group->transform().InverseTransformPoint(world);
        if (local.x < rect->x || local.x > rect->x + rect->width || local.y < rect->y ||
            local.y > rect->y + rect->height)
            return false;
    }
    return true;
}

std::optional<Rect> SceneOrder::ScreenClip(int clip, const Camera& camera) const {
    if (clip < 0) return std::nullopt;
    const Affine2D toScreen = camera.WorldToScreenMatrix();
    std::optional<Rect> result;
    for (int node = clip; node >= 0; node = clips_[node].parent) {
        const RenderGroup* group = clips_[node].group;
        const std::optional<Rect> rect = group->localClipRect();
        if (!rect) continue;
        const Affine2D m = toScreen * group->transform().worldMatrix();
        const Vector2 corners[4] = {m.Apply({rect->x, rect->y}),
                                    m.Apply({rect->x + rect->width, rect->y}),
                                    m.Apply({rect->x, rect->y + rect->height}),
                                    m.Apply({rect->x + rect->width, rect->y + rect->height})};
        // All four corners are needed because rotation or a negative scale can make any of them
        // the outermost.
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        const Rect screen{x0, y0, x1 - x0, y1 - y0};
        result = result ? Intersect(*result, screen) : screen;
    }
    return result;
}

}  // namespace engine
