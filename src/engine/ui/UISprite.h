#pragma once

#include <string>

#include "engine/render/DrawParams.h"
#include "engine/ui/UIWidget.h"
#include "engine/view/ISpriteTarget.h"

namespace engine {

enum class UISpriteType { Simple, Sliced, Filled };

// A sprite by name stretched over the widget's rectangle: whole (simple), nine-sliced with
// the sprite's borders, or filled part-way (horizontally, vertically or radially).
class UISprite : public UIWidget, public ISpriteTarget {
public:
    const std::string& spriteName() const override { return spriteName_; }
    void SetSprite(std::string name) override { spriteName_ = std::move(name); }

    UISpriteType type() const { return type_; }
    void SetType(UISpriteType type) { type_ = type; }

    const FillParams& fill() const { return fill_; }
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { fill_.amount = Mathf::Clamp01(amount); }
    void SetFillMethod(FillMethod method) { fill_.method = method; }
    void SetFillOrigin(FillOrigin origin) { fill_.origin = origin; }
    void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

    void Draw(DrawContext& context) override;

private:
    std::string spriteName_;
    UISpriteType type_ = UISpriteType::Simple;
    FillParams fill_;
};

}  // namespace engine
