#pragma once

#include <array>
#include <string>

#include "engine/core/Routine.h"
#include "stage_ui/BackClickPop.h"
#include "stage_ui/ports/EndPopupPort.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class GameData;

// The stage-clear popup: grades the clear with one to three stars, keeps the stage's best
// score and stars, pays gold for stars reached for the first time, opens the next stage and
// leaves by next stage, replay or world map. Builds its widgets under its own object.
class GameResultPop : public BackClickPop {
public:
    static constexpr int StarCount = 3;

    // Run when the popup opens.
    void Init() override;
    void BackButtonClick() override { PlayExit(); }

    // Starts the buttons' timed display again.
    void playbuttondisplay();
    void nextlevelclick();
    void restartclick();
    void PlayExit();
    void OnClickShareScreenShot();
    // A tap on the background: the reveal jumps to its end.
    void BgClickEvent();
    bool BestScorechk() const { return nowscore > bestscore; }

    int starcnt = 1;
    int beforestarcnt = 0;
    int bestStarCnt = 0;
    int nowscore = 0;
    int bestscore = 0;
    int nowcnt = 0;
    std::array<int, StarCount> rewardstarlist{};
    int totalrewardgold = 0;
    int remainGold = 0;
    int nowgold = 0;
    bool resultskipchk = false;
    int bgclickcnt = 0;
    bool nextlevelclickchk = false;
    bool _isExit = false;

    engine::UILabel* titletxt = nullptr;
    engine::UILabel* myscore = nullptr;
    engine::UILabel* rewardgold = nullptr;
    engine::UILabel* _MoneyBarLabel = nullptr;
    engine::UILabel* nextlabel = nullptr;
    engine::GameObject* newscore = nullptr;
    engine::GameObject* restart = nullptr;
    engine::GameObject* nextlevel = nullptr;
    engine::GameObject* share = nullptr;
    std::array<engine::GameObject*, StarCount> m_resultstar{};
    std::array<engine::GameObject*, StarCount> rewardgoldlist{};
    std::array<engine::UILabel*, StarCount> rewardgoldtxtlist{};

protected:
    void Awake() override;

private:
    void Build();
    void OnButton(const std::string& name);
    // False while the popup is closing: its buttons have been answered.
    bool Open();
    // Gold and stars of this clear, paid and saved.
    void rewardachive(GameData* progress);
    // Saves the next stage as opened when the newest stage was cleared.
    void NextStageSetting(GameData* progress);
    void laststarsetting();
    void ShowEndButtons();
    void ShowGoldLabel(int gold);
    engine::Routine ResultStarAni();
    engine::Routine RewardGoldAnimation();
    engine::Routine ButtonDiaplay();

    engine::UILabel* m_RestartLabel = nullptr;
    engine::UILabel* m_MapLabel = nullptr;
    engine::RoutineHandle m_StarRoutine;
    engine::RoutineHandle m_ButtonRoutine;
    engine::RoutineHandle RewardGoldRoutine;
};
