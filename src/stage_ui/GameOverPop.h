#pragma once

#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The failure popup: offers one continue (free on the early stages, for a rewarded advert
// on a stage's first failure, else for gold), a replay and the way back to the world map.
// Builds its widgets under its own object.
class GameOverPop : public BackClickPop {
public:
    static constexpr int ContinueTypes = 7;
    // The continue on offer, chosen once when the popup opens.
    enum class Offer { None, Free, Advert, Gold };

    // Run when the popup opens.
    void Init() override;
    void Refresh() override { UpdateGold(); }
    void BackButtonClick() override { GameoverExit(); }
    // Shows the player's gold.
    void UpdateGold();

    void Click_Continue();
    // The gold continue: asks before paying, or opens the shop when the gold is short.
    void continugoldchk();
    // The answer to the payment question: pays once and continues.
    void ConfirmGold(bool yes);
    // Closes back into the stage with the continue's bonus; once per opening.
    void ContinuePlay();
    void replayclick();
    void GameoverExit();
    // Opens the special package offer.
    void SpecialiconClick();

    // The continue offer kind and the number of this failure within the stage; set before
    // the popup opens.
    int continueType = 0;
    int failCnt = 1;
    int continuePrice = 0;
    bool isClicked = false;
    bool isContinuePlayed = false;
    Offer m_Offer = Offer::None;

    engine::UILabel* nowgold = nullptr;
    engine::UILabel* FailReasonInfo = nullptr;
    engine::UILabel* title = nullptr;
    engine::UILabel* replay = nullptr;
    // Captions read when the popup opens: the text table is not loaded yet when it is built.
    engine::UILabel* m_MapLabel = nullptr;
    engine::UILabel* m_ConfirmYesLabel = nullptr;
    engine::UILabel* m_ConfirmNoLabel = nullptr;
    std::array<engine::GameObject*, ContinueTypes> continuelist{};
    engine::GameObject* continueFree = nullptr;
    engine::UILabel* continueFree_Label = nullptr;
    engine::GameObject* continueAds = nullptr;
    engine::UILabel* continueAds_Label = nullptr;
    engine::GameObject* m_Confirm = nullptr;
    engine::UILabel* m_ConfirmText = nullptr;
    engine::GameObject* continueGold = nullptr;
    engine::UILabel* continueGold_Price = nullptr;
    engine::UILabel* continueGold_Label = nullptr;
    // The way to the special packages: from the thirtieth stage on, until all are bought.
    engine::GameObject* Specialicon = nullptr;

protected:
    void Awake() override;

private:
    void Build();
    void BuildConfirm();
    void OnButton(const std::string& name);
    // Whether the continue of continueType does anything for the stage.
    bool HasContinue() const;
    Offer ChooseOffer() const;
    void EndAdCallback(bool isSuccess);
    // False while the popup is closing: its buttons have been answered.
    bool Open();
    // The buttons routine: the result interstitial follows the buttons.
    engine::Routine PlayButtonDisplay();
};
