/*
 * Holds a text with its style and turns it into a picture that Draw places in the widget's
 * rectangle. Most style setters go through Changed, which takes a cached picture when the text
 * renderer has one and otherwise just measures. Prepare makes a missing or outdated picture,
 * either from Draw or ahead of it. Measure and Keep both set printed_ and end in FitSize, so the
 * widget's size follows the text.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/view/DrawContext.h"
#include "engine/view/RenderSystem.h"

namespace engine {

void UILabel::SetText(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            converted.push_back('\n');
            ++i;
        } else {
            converted.push_back(text[i]);
        }
    }
    // Compared after the conversion, so setting the same text again costs no measuring.
    if (converted == text_) return;
    text_ = std::move(converted);
    Changed();
}

void UILabel::SetFontSize(int size) {
    style_.size = std::max(size, 1);
    Changed();
}

void UILabel::SetBold(bool bold) {
    style_.bold = bold;
    Changed();
}

void UILabel::SetAlignment(TextAlign align) {
    style_.align = align;
    Changed();
}

void UILabel::SetLineSpacing(float spacing) {
    style_.lineSpacing = std::max(spacing, 0.0f);
    Changed();
}

void UILabel::SetMaxWidth(int width) {
    style_.maxWidth = std::max(width, 0);
    Changed();
}

void UILabel::SetShrinkWidth(int width) {
    shrinkWidth_ = std::max(width, 0);
    // The shrink is applied when drawing, so the picture stays valid and just the size is
    // refitted.
    FitSize();
}

void UILabel::SetEffect(TextEffect effect, Color color) {
    style_.effect = effect;
    style_.effectColor = color;
    Changed();
}

void UILabel::SetShadowOffset(Vector2 offset) {
    style_.shadowOffset = offset;
    Changed();
}

void UILabel::SetOutlineWidth(int width) {
    style_.outlineWidth = std::max(width, 0);
    Changed();
}

TextStyle UILabel::Style() const {
    TextStyle style = style_;
    const Color c = color();
    // Alpha is applied as a tint when drawing, so a fade does not redraw the text.
    style.color = {c.r, c.g, c.b, 1};
    return style;
}

void UILabel::Changed() {
    // Set before the early return, so Prepare still makes the picture once a text renderer is
    // there.
    dirty_ = true;
    RenderSystem* system = RenderSystem::Current();
    TextRenderer* text = system != nullptr ? system->text() : nullptr;
    if (text == nullptr) return;
    // A text drawn lately in this style is still in the cache, size and all: the rebinding
    // of a scrolled list costs a look-up.
    const TextStyle style = Style();
    if (std::shared_ptr<const RenderedText> cached = text->Cached(text_, style))
        Keep(std::move(cached), *text, style);
    else
        Measure(*text);
}

// Leaves dirty_ set: the size is known now, but the picture is still to be made.
void UILabel::Measure(TextRenderer& text) {
    if (text_.empty()) {
        printed_ = {};
    } else {
        const TextMetrics metrics = text.Measure(text_, Style());
        printed_ = {static_cast<float>(metrics.width), static_cast<float>(metrics.height)};
    }
    FitSize();
}

float UILabel::ShrinkScale() const {
    const auto limit = static_cast<float>(shrinkWidth_);
    // A text 200 wide with a limit of 150 gets 0.75; a narrower one is not enlarged.
    return shrinkWidth_ > 0 && printed_.x > limit ? limit / printed_.x : 1.0f;
}

void UILabel::FitSize() {
    const float scale = ShrinkScale();
    // A wrap width is taken as it is, while the height still follows the scale. Without one, 200
    // by 40 limited to 150 becomes 150 by 30.
    SetSize({style_.maxWidth > 0 ? static_cast<float>(style_.maxWidth) : printed_.x * scale,
             printed_.y * scale});
}

void UILabel::Prepare(TextRenderer& text) {
    if (text_.empty()) return;
    const TextStyle style = Style();
    // Style() takes in the widget's colour, so the comparison catches a new colour even when
    // dirty_ is not set.
    if (!dirty_ && renderedBy_ == &text && style == renderedStyle_) return;
    Keep(text.Render(text_, style), text, style);
}

void UILabel::Keep(std::shared_ptr<const RenderedText> rendered, const TextRenderer& by,
                   const TextStyle& style) {
    rendered_ = std::move(rendered);
    renderedBy_ = &by;
    renderedStyle_ = style;
    dirty_ = false;
    printed_ = rendered_ ? Vector2{static_cast<float>(rendered_->width),
                                   static_cast<float>(rendered_->height)}
                         : Vector2{};
    FitSize();
}

Rect UILabel::Picture() const {
    // Lines narrower than a wrap width align within the widget's rectangle.
    const Rect box = rect();
    const Vector2 drawn = printed_ * ShrinkScale();
    float x = box.x;
    // A text 60 wide in a box of 100 leaves 40 spare: centred it starts 20 in, right-aligned 40
    // in.
    const float spare = box.width - drawn.x;
    if (spare > 0 && style_.align == TextAlign::Center) x += spare * 0.5f;
    if (spare > 0 && style_.align == TextAlign::Right) x += spare;
    // Lines the top of the picture up with the top of the box.
    return {x, box.y + box.height - drawn.y, drawn.x, drawn.y};
}

void UILabel::Draw(DrawContext& context) {
    if (text_.empty() || context.text == nullptr) return;
    // Out of sight the text is not even drawn into its picture; unmeasured, where it lands
    // is not known yet.
    if (printed_ != Vector2{} && OutsideClip(context, Picture())) return;
    Prepare(*context.text);
    if (!rendered_ || !rendered_->texture) return;
    const float alpha = color().a * context.alpha;
    if (alpha <= 0) return;
    // Worked out again because Prepare may have changed the printed size.
    const Rect picture = Picture();
    const DrawParams params = context.Place(transform(), picture, {0, 0}, {1, 1, 1, alpha});
    context.renderer.DrawSprite(Sprite::FromTexture("", rendered_->texture), params);
}

}  // namespace engine
