#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The failure popup: offers one continue (free on the early stages, else for gold), a
// replay and the way back to the world map. Builds its widgets under its own object.
class GameOverPop : public engine::Behaviour {
public:
    static constexpr int ContinueTypes = 7;

    // Run when the popup opens.
    void Init();
    // Shows the player's gold.
    void UpdateGold();

    void Click_Continue();
    // The gold continue: pays once, or opens the shop when the gold is short.
    void continugoldchk();
    // Closes back into the stage with the continue's bonus; once per opening.
    void ContinuePlay();
    void replayclick();
    void GameoverExit();

    // The continue offer kind and the number of this failure within the stage; set before
    // the popup opens.
    int continueType = 0;
    int failCnt = 1;
    int continuePrice = 0;
    bool isClicked = false;
    bool isContinuePlayed = false;

    engine::UILabel* nowgold = nullptr;
    engine::UILabel* FailReasonInfo = nullptr;
    engine::UILabel* title = nullptr;
    engine::UILabel* replay = nullptr;
    std::array<engine::GameObject*, ContinueTypes> continuelist{};
    engine::GameObject* continueFree = nullptr;
    engine::UILabel* continueFree_Label = nullptr;
    engine::GameObject* continueGold = nullptr;
    engine::UILabel* continueGold_Price = nullptr;
    engine::UILabel* continueGold_Label = nullptr;

protected:
    void Awake() override;

private:
    void Build();
    void OnButton(const std::string& name);
    // Whether the continue of continueType does anything for the stage.
    bool HasContinue() const;
    bool FreeContinue() const;
};
