#pragma once

#include <cstdint>

#include "engine/base/Math.h"

// A colour as four bytes, the form the piece-colour table is kept in.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};
