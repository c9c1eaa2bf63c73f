#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

class Board;
class Item;

// Hands the pointer events of one board cell to the piece it holds at that moment.
class CellTouch : public engine::Behaviour, public engine::IPointerHandler {
public:
    Board* m_Board = nullptr;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    // The piece the press began on: the release goes to it even after it moved away.
    Item* m_Pressed = nullptr;
};
