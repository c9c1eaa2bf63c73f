#pragma once

#include "stage_ui/BackClickPop.h"

namespace engine {
class UILabel;
}  // namespace engine

// The confirmation shown by the back key outside a stage: quit the game or keep playing.
class GameQuitPop : public BackClickPop {
public:
    void Init() override;
    // Saves and ends the program.
    void GameQuit();
    void KeepPlay();
    void BackButtonClick() override { KeepPlay(); }

    engine::UILabel* title = nullptr;
    engine::UILabel* info = nullptr;
    engine::UILabel* quit = nullptr;
    engine::UILabel* keepgame = nullptr;

protected:
    void Awake() override;
};
