/*
 * Steps a piece from one place to another in a coroutine that checks after each frame whether it
 * may still touch the piece; when no host takes the routine, the piece is put at its end at once.
 */
#include "board/PieceGlide.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/Board.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

// One glide. Its routine is a member that holds its own glide alive: clang 14 cannot emit a
// free coroutine under the fuzzer's coverage instrumentation.
struct Glide {
    Board& cell;
    Item* piece;
    engine::Vector3 from;
    engine::Vector3 to;
    float seconds;
    engine::Ease ease;
    std::function<void()> done;
    unsigned generation;

    // Compares addresses only, so it can be asked even after the piece is gone.
    bool Holds() const { return cell.m_Item.get() == piece || cell.CoveyerItem.get() == piece; }
    engine::Routine Run(std::shared_ptr<Glide> self);
};

engine::Routine Glide::Run(std::shared_ptr<Glide> /*self*/) {
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        piece->m_Position =
            from +
            (to - from) * engine::Easing::Evaluate(ease, std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        // Tested right after the wait and before the next write to the piece: the cell may have
        // lost it, or the stage may have ended, in between.
        if (!StageLifetime::IsCurrent(generation) || !Holds()) co_return;
    }
    piece->m_Position = to;
    if (done) done();
}

}  // namespace

void GlidePiece(Board& cell, Item& piece, engine::Vector3 from, engine::Vector3 to, float seconds,
                engine::Ease ease, std::function<void()> done) {
    piece.m_Position = from;
    auto glide = std::make_shared<Glide>(
        Glide{cell, &piece, from, to, seconds, ease, done, StageLifetime::Current()});
    if (cell.RunOnHost(glide->Run(glide))) return;
    piece.m_Position = to;
    if (done) done();
}
