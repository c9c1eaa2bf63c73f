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
class ResultStarAni;
class ScaleAni;
class StarBurst;

// The stage-clear popup: grades the clear with one to three stars, keeps the stage's best
// score and stars, pays gold for stars reached for the first time, opens the next stage and
// leaves by next stage, replay or world map. Builds its widgets under its own object.
class GameResultPop : public BackClickPop {
public:
    static constexpr int StarCount = 3;
    static constexpr const char* rewardGoldFormat_normal = "+{0}";
    // Reveal timing on the game clock: the first star after the opening wait, the buttons
    // routine's wait, the shake of a landing star, and the flight speed of a reward star
    // (curve fraction per second).
    static constexpr float FirstStarDelay = 0.5f;
    static constexpr float ButtonDelay = 0.5f;
    static constexpr float VibTime = 0.03f;
    static constexpr float VibScale = 1.05f;
    static constexpr float RewardStarSpeed = 1.8f;
    // The new-best display: its first wait and the beat between its two bursts and the mark.
    static constexpr float BestScoreDelay = 0.3f;
    static constexpr float BestScoreBeat = 0.2f;

    // Run when the popup opens.
    void Init() override;
    void BackButtonClick() override { PlayExit(); }

    void nextlevelclick();
    void restartclick();
    void PlayExit();
    void OnClickShareScreenShot();
    // A tap on the background: the reveal jumps to its end.
    void BgClickEvent();
    // A tap on the star panel: the first ends the reveal, the second the new-best display
    // and the wait for the buttons.
    void BgClickEventback();
    // Starts the buttons routine unless it has started already.
    void playbuttondisplay();
    // Beats of the result stars' landing animation.
    void starEffect();
    void ResultStarNext();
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
    bool firstskipchk = false;
    bool secondskipchk = false;
    // Reward stars before this clear, counted up as the flying stars land.
    int _PrvToalStarCount = 0;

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
    std::array<StarBurst*, StarCount> effectstar{};
    std::array<StarBurst*, 2> m_newscoreeffect{};
    std::array<engine::GameObject*, StarCount> m_ResultRewardStar{};
    // Where the reward stars fly to: the player's reward-star count.
    engine::GameObject* RewardStarEndPosObj = nullptr;
    engine::UILabel* m_RewardStarLabel = nullptr;
    // The new-best mark's pulse.
    ScaleAni* m_scaleani = nullptr;

protected:
    void Awake() override;

private:
    void Build();
    void BuildStars();
    void BuildRewardStars();
    void OnButton(const std::string& name);
    // False while the popup is closing: its buttons have been answered.
    bool Open();
    // Gold and stars of this clear, paid and saved.
    void rewardachive(GameData* progress);
    // Saves the next stage as opened when the newest stage was cleared.
    void NextStageSetting(GameData* progress);
    void laststarsetting();
    // Shows the next star and starts its landing; its gold joins the count-up.
    void ShowStar();
    // Every earned star at rest, with no more beats or bursts; true when some were hidden.
    bool ShowAllStars();
    void RewardStarAni();
    // The flights end where they are; the count shows every reward star.
    void EndStarRewardLabelSetting();
    void StopNewBestDisplay();
    void Vib_Start();
    void Vib_End();
    void ShowEndButtons();
    void ShowGoldLabel(int gold);
    engine::Routine ResultStarAni();
    engine::Routine RewardGoldAnimation();
    engine::Routine ButtonDiaplay();
    engine::Routine CO_RewardStarAni(int star);
    engine::Routine BestScoreDisplay();
    engine::Routine VibReturn();

    engine::UILabel* m_RestartLabel = nullptr;
    engine::UILabel* m_MapLabel = nullptr;
    engine::RoutineHandle m_StarRoutine;
    engine::RoutineHandle m_ButtonRoutine;
    engine::RoutineHandle RewardGoldRoutine;
    engine::RoutineHandle m_BestRoutine;
    engine::RoutineHandle m_VibRoutine;
    std::array<engine::RoutineHandle, StarCount> m_FlightRoutines{};
    std::array<::ResultStarAni*, StarCount> m_StarAnis{};
};
