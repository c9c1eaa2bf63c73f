#pragma once

// The stage runner's state.
enum class MatchState {
    PrepareGame = 0,
    Playing = 1,
    Shuffling = 2,
    BonusTime = 3,
    GameClear = 4,
    GameFail = 5
};
