#pragma once

#include <string_view>

#include "board/BoardEffect.h"
#include "data/enums/ColorType.h"

class Board;

// What a gimmick shows and plays on its cell: an effect through the cell's stage runner and
// a sound clip through the scene's sound manager (nothing plays without either).
namespace BoardFeedback {

void Effect(const Board* at, BoardEffect effect, int index = 0, ColorType color = ColorType::None);
void Sound(std::string_view clip);

}  // namespace BoardFeedback
