#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextRenderer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A text. The widget takes the size of the printed text; with a maximum width the text
// wraps at it, the widget is that wide and the lines align within it. '\n' breaks a line,
// and so do the two characters '\' 'n' as the text tables write it. The colour is the
// widget's; its alpha (and inherited alpha) fades the text and its shadow or outline.
class UILabel : public UIWidget {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    int fontSize() const { return style_.size; }
    void SetFontSize(int size);
    bool bold() const { return style_.bold; }
    void SetBold(bool bold);
    TextAlign alignment() const { return style_.align; }
    void SetAlignment(TextAlign align);
    // Distance between baselines as a multiple of the font's line height.
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    // 0: lines break only at line breaks.
    int maxWidth() const { return style_.maxWidth; }
    void SetMaxWidth(int width);
    // A printed text wider than this is drawn scaled down to it, as a button's caption that
    // must stay on the button in every language. 0: never scaled.
    int shrinkWidth() const { return shrinkWidth_; }
    void SetShrinkWidth(int width);
    TextEffect effect() const { return style_.effect; }
    Color effectColor() const { return style_.effectColor; }
    void SetEffect(TextEffect effect, Color color = Color::black());
    void SetShadowOffset(Vector2 offset);
    void SetOutlineWidth(int width);

    // Size of the printed text in pixels; zero until a text renderer has measured it.
    Vector2 printedSize() const { return printed_; }

    // Makes the picture of the text now, as the next draw would; kept until the text or
    // its style changes.
    void Prepare(TextRenderer& text);
    void Draw(DrawContext& context) override;

private:
    TextStyle Style() const;
    void Changed();
    // Measures with the current render system's text renderer, when there is one.
    void Measure(TextRenderer& text);
    // Takes `rendered` as the picture of the current text in `style`.
    void Keep(std::shared_ptr<const RenderedText> rendered, const TextRenderer& by,
              const TextStyle& style);
    void FitSize();
    float ShrinkScale() const;
    // Where the picture of the text goes, in the widget's space.
    Rect Picture() const;

    std::string text_;
    TextStyle style_;
    Vector2 printed_;
    std::shared_ptr<const RenderedText> rendered_;
    const TextRenderer* renderedBy_ = nullptr;
    TextStyle renderedStyle_;
    bool dirty_ = true;
    int shrinkWidth_ = 0;
};

}  // namespace engine
