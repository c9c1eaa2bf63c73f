/*
 * Plays the taking of a food piece: with a host the completion waits kTakeTime in a coroutine,
 * otherwise it runs at once.
 */
#include "board/items/FoodItem.h"

#include <utility>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/StageLifetime.h"

void FoodItem::Take(ItemAction Complete) {
    // Complete is copied into the coroutine, not moved, because the lines below still need it when
    // RunOnHost returns false.
    if (m_Board != nullptr && m_Board->RunOnHost(Co_Take(Complete, StageLifetime::Current())))
        return;
    BoardFeedback::Sound("object_down");
    if (Complete) Complete();
}

engine::Routine FoodItem::Co_Take(ItemAction Complete, unsigned generation) {
    co_await engine::WaitForSeconds{kTakeTime};
    // After the wait, a changed stage ends the routine with neither sound nor completion.
    if (!StageLifetime::IsCurrent(generation)) co_return;
    BoardFeedback::Sound("object_down");
    if (Complete) Complete();
}
