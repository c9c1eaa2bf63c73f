/*
 * Builds each frame's order of drop starts from two flags and runs the gravity pass in it.
 */
#include "match/fill/DropOrder.h"

#include "board/Board.h"
#include "board/gravity/Gravity.h"

std::vector<std::size_t> DropOrder::Next(std::size_t n) {
    std::vector<std::size_t> order;
    order.reserve(n);
    if (!ticTok) {
        for (std::size_t i = 0; i < n; ++i) order.push_back(i);
        ticTok = true;
        return order;
    }
    // With n = 3 and ticTok2 true this gives 1, 0, 2 and leaves the flag false, so the next
    // swapped frame gives 0, 2, 1.
    for (std::size_t i = 0; i < n; ++i) {
        const bool t = ticTok2;
        ticTok2 = !ticTok2;
        std::size_t k = i;
        if (t && i + 1 < n) k = i + 1;
        if (!t && i > 0) k = i - 1;
        order.push_back(k);
    }
    ticTok = false;
    return order;
}

void DropOrder::Drop(Gravity& gravity, const std::vector<Board*>& starts) {
    for (std::size_t k : Next(starts.size())) gravity.GravityDropItemRow(*starts[k]);
}
