/*
 * Copies a pixel buffer into a 24-bit SDL surface row by row and has SDL_image encode that to
 * disk; each failure is logged and ends the call.
 */
#include "engine/render/PngFile.h"

#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Surface.h"

namespace engine {

bool WritePng(const PixelBuffer& picture, const std::filesystem::path& file) {
    // The copy loop indexes width times height pixels unchecked, so a buffer of another length is
    // refused here. Casting before multiplying keeps the product from overflowing int.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        Log::Error("[Render] no picture to write to " + file.string());
        return false;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24,
                                                      SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        Log::Error(std::string("[Render] picture surface allocation failed: ") + SDL_GetError());
        return false;
    }
    for (int y = 0; y < picture.height; ++y) {
        // Rows are found through the pitch, in bytes, because SDL may pad them beyond 3 * width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < picture.width; ++x) {
            const Rgba& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            row[3 * x] = pixel.r;
            row[3 * x + 1] = pixel.g;
            row[3 * x + 2] = pixel.b;
        }
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Log::Error("[Render] could not write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
