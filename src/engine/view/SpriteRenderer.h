#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/tween/IColorTarget.h"
#include "engine/view/Drawable.h"
#include "engine/view/ISpriteTarget.h"

namespace engine {

// A sprite in the world, centred on its object, at kPixelsPerUnit sprite pixels per world
// unit times the object's scale.
class SpriteRenderer : public Drawable, public IColorTarget, public ISpriteTarget {
public:
    static constexpr float kPixelsPerUnit = 100;

    const std::string& spriteName() const override { return spriteName_; }
    void SetSprite(std::string name) override { spriteName_ = std::move(name); }

    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingDepth() const override { return sortingOrder_; }

    // Needs the current render system's sprite library to know the sprite's size.
    std::optional<Rect> localRect() const override;
    void Draw(DrawContext& context) override;

private:
    std::string spriteName_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
