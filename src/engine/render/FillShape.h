#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawParams.h"

namespace engine::FillShape {

// The visible part of a filled sprite as a convex polygon in the unit square (x to the
// right, y down, (0.5, 0.5) the centre), suitable for a triangle fan from its first
// point. Empty when nothing shows; the whole square at amount 1.
std::vector<Vector2> Polygon(const FillParams& fill);

}  // namespace engine::FillShape
