#pragma once

#include "engine/base/Math.h"

namespace engine {

// The logical screen that cameras draw to and the pointer is read in: pixels with the
// origin at the top-left corner and y down. Layouts are made for the design size; a window
// of another shape gets the smallest logical size that holds the design size with the
// window's aspect ratio, so the design stays whole and the extra room lies past its edges.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();

    static Vector2 designSize();
    static void SetDesignSize(int width, int height);

    // Takes this logical size directly; sizes below one pixel count as one.
    static void SetSize(int width, int height);
    // The logical size for an output (window) of this real size.
    static void FitOutput(int outputWidth, int outputHeight);

    // Back to a design size of 720 x 1280 and a screen of that size.
    static void Reset();
};

}  // namespace engine
