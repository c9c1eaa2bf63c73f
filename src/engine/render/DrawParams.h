#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class BlendMode { Alpha, Additive };

// Where and how a sprite lands. Coordinates are logical pixels with x to the right and y
// down; `pivot` is the point of the sprite placed at `position`, (0, 0) its top-left
// corner and (1, 1) its bottom-right; `rotation` is in degrees, counter-clockwise on
// screen, about the pivot.
struct DrawParams {
    Vector2 position;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    float rotation = 0;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Horizontal fills start at Left or Right, vertical ones at Bottom or Top, radial ones at
// any of the four (the direction from the centre where the sweep begins). An origin that
// does not suit the method falls back to Left, Bottom and Top respectively.
enum class FillOrigin { Left, Right, Bottom, Top };

struct FillParams {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    float amount = 1;
};

}  // namespace engine
