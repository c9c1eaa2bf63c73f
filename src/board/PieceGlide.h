#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

class Board;
class Item;

// Moves a piece held by `cell` (its piece or its lifted belt piece) from `from` to `to` over
// `seconds` with `ease`, a step a frame on the cell's host, then puts it exactly on
// `to` and calls `done`. Without a host it lands at once. A glide whose piece left the cell
// or whose stage ended stops without calling `done`.
void GlidePiece(Board& cell, Item& piece, engine::Vector3 from, engine::Vector3 to, float seconds,
                engine::Ease ease, std::function<void()> done);
