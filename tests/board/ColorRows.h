#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/enums/ColorType.h"

// Test boards written as rows of colour letters from the top: R, Y, G, B, P, O;
// any other letter leaves the cell empty.
inline ColorType ColorOfLetter(char c) {
    switch (c) {
        case 'R':
            return ColorType::RED;
        case 'Y':
            return ColorType::YELLOW;
        case 'G':
            return ColorType::GREEN;
        case 'B':
            return ColorType::BLUE;
        case 'P':
            return ColorType::PURPLE;
        case 'O':
            return ColorType::ORANGE;
        default:
            return ColorType::None;
    }
}

// Calls put(x, y, colour) for every lettered cell.
template <class Put>
void ForEachColorLetter(const std::vector<std::string>& rows, Put put) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const ColorType color = ColorOfLetter(rows[y][x]);
            if (color != ColorType::None) put(static_cast<int>(x), static_cast<int>(y), color);
        }
    }
}
