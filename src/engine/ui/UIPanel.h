#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/tween/IColorTarget.h"
#include "engine/view/RenderGroup.h"

namespace engine {

class GameObject;

enum class UIClipping { None, Clip };

// A group of widgets drawn together: everything below it draws in the order of the
// panel's depth (see SceneOrder), faded by the panel's alpha and, when clipping, cut to
// the clip rectangle. The rectangle is the clip region moved by the clip offset, in the
// panel's local space; a scroll view moves the panel and the offset the other way, so
// the rectangle stays put on screen while the content slides. Edges are cut hard; the
// softness is kept for the layout arithmetic of scroll views.
class UIPanel : public RenderGroup, public IColorTarget {
public:
    float alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = Mathf::Clamp01(alpha); }
    Color color() const override { return {1, 1, 1, alpha_}; }
    void SetColor(Color color) override { SetAlpha(color.a); }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

    UIClipping clipping() const { return clipping_; }
    void SetClipping(UIClipping clipping) { clipping_ = clipping; }
    // Centre and size of the clip rectangle before the offset.
    Vector2 clipCenter() const { return clipCenter_; }
    Vector2 clipSize() const { return clipSize_; }
    void SetClipRegion(Vector2 center, Vector2 size);
    Vector2 clipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 offset) { clipOffset_ = offset; }
    Vector2 clipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vector2 softness) { clipSoftness_ = softness; }

    // The clip rectangle in local space (x, y its bottom-left corner), offset included.
    Rect finalClipRect() const;
    // True when the world point is inside the clip rectangle (always when not clipping).
    bool IsVisible(Vector3 world) const;

    float groupAlpha() const override { return alpha_; }
    std::optional<Rect> localClipRect() const override;

    // The panel on the object or the nearest one above it.
    static UIPanel* Find(const GameObject& object);

private:
    float alpha_ = 1;
    UIClipping clipping_ = UIClipping::None;
    Vector2 clipCenter_;
    Vector2 clipSize_{300, 200};
    Vector2 clipOffset_;
    Vector2 clipSoftness_;
};

}  // namespace engine
