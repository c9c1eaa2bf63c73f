/*
 * Passes board effects to the cell's match context and clips to the sound manager, doing nothing
 * when the cell, its context or the manager is absent.
 */
#include "board/BoardFeedback.h"

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "shell/SoundManager.h"

namespace BoardFeedback {

void Effect(const Board* at, BoardEffect effect, int index, ColorType color) {
    if (at != nullptr && at->MatchMgr != nullptr)
        at->MatchMgr->PlayEffect(effect, *at, index, color);
}

void Sound(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect(clip, false, 1.0f);
}

}  // namespace BoardFeedback
