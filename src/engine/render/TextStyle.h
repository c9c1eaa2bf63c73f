#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextEffect { None, Shadow, Outline };

// How a text is drawn. Sizes are in logical pixels. The alpha of `color` is not baked
// into the picture: fade a text by tinting it when drawing.
struct TextStyle {
    int size = 28;
    Color color = Color::white();
    bool bold = false;
    TextAlign align = TextAlign::Left;
    // Distance between baselines as a multiple of the font's height.
    float lineSpacing = 1.0f;
    // Wrap at this width; 0 wraps only at '\n'.
    int maxWidth = 0;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black();
    // Shadow offset, y down.
    Vector2 shadowOffset{2, 2};
    int outlineWidth = 2;

    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
