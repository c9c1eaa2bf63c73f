#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/BoardGrid.h"
#include "board/IMatchContext.h"
#include "board/TouchState.h"
#include "board/gravity/Gravity.h"
#include "board/items/ItemManager.h"
#include "board/panels/PanelManager.h"
#include "data/stage/Stage.h"
#include "engine/core/Routine.h"
#include "match/FailType.h"
#include "match/MatchState.h"
#include "match/fill/DropOrder.h"
#include "match/steps/BaseStep.h"
#include "match/steps/StepType.h"

class BonusTime;
class ComboCounter;
class GameData;
class HintFocus;
class IMatchEffects;
class IPieceCopies;
class IStageFlow;
class Item;
class MissionManager;
class MoveFinder;
class Shuffler;

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// A cell to burst after a match test and the delay before its burst.
struct MatchBurstOrder {
    Board* board = nullptr;
    float delay = 0.0f;
};

// What became of a swap request.
enum class SwitchResult { Refused, Combined, Accepted, Rejected };

// The stage runner: owns the 81 cells, the turn steps and the stage's play state.
class MatchManager : public IMatchContext {
public:
    static inline MatchManager* Instance = nullptr;

    MatchManager();
    ~MatchManager() override;
    MatchManager(const MatchManager&) = delete;
    MatchManager& operator=(const MatchManager&) = delete;

    // Loads stage `stage` of data set 0 and starts it; false and a logged error when the
    // stage cannot be loaded (the running stage is left as it was).
    bool StartGame(int stage);
    // Starts a loaded stage: resets the per-stage state and builds the board.
    void StartGame(const Stage& stage);
    // Restart: loads the current stage again and logs its start; the first-play analytics
    // may then be logged again.
    void StartGame();
    // Leaves the stage: the board is hidden and the application goes to the world map.
    void EndGame();

    // Adds one to the saved failure count of the stage, or with false sets it to 0.
    void StageFailCount(bool isfail);
    // The stage has failed since it was last cleared.
    bool isFailedStage() const;
    // Counts the play (and the clear or failure) in the stage record and logs the analytics.
    void Analytics_GameEnd(bool isClear);

    // The cells whose panel stack holds a panel of class T.
    template <class T>
    std::vector<Board*> GetPanelBoards() const {
        std::vector<Board*> cells;
        for (Board* bd : m_ListBoard) {
            if (bd->GetPanel<T>() != nullptr) cells.push_back(bd);
        }
        return cells;
    }

    // The cells whose piece may stand and burst there and is of class T (or derived).
    template <class T>
    std::vector<Board*> GetItemBoards() const {
        std::vector<Board*> cells;
        for (Board* bd : m_ListBoard) {
            if (IsUsable(*bd) && dynamic_cast<const T*>(bd->m_Item.get()) != nullptr) {
                cells.push_back(bd);
            }
        }
        return cells;
    }
    // One random cell of GetItemBoards<T>, or none.
    template <class T>
    Board* GetItemBoard() const {
        const std::vector<Board*> cells = GetItemBoards<T>();
        return cells.empty() ? nullptr : cells[RandomIndex(cells.size())];
    }
    template <class T>
    int GetItemBoardCount() const {
        return static_cast<int>(GetItemBoards<T>().size());
    }
    // Whether one of the focused pieces is of class T.
    template <class T>
    bool FocusContainsItem() const {
        return std::any_of(List_FocusItem.begin(), List_FocusItem.end(), [](const Item* item) {
            return item != nullptr && dynamic_cast<const T*>(item) != nullptr;
        });
    }
    // Ends the focus pulse and empties the focus list.
    void FocusInit();
    // One random usable cell holding a plain piece, or none.
    Board* GetNormalItemBoard() const;
    // Up to cnt distinct random usable cells holding a plain piece that neither bursts nor falls.
    std::vector<Board*> GetNormalItemBoards(int cnt) const;
    // The first usable cell, not bursting, whose piece is a special piece; none without one.
    Board* GetSpecialItem() const;

    // Every cell of column x holds a piece.
    bool CheckDropEnd(int x) const;

    // Starts the first fill of the stage: on the host as the routine RegenMatches, else at
    // once.
    void ItemSetting(const Stage& stage);
    // The first fill: the stage's pieces at once, then, a frame later, the recolouring that
    // leaves no ready-made run. The turn steps wait for it (the runner holds its turn).
    // onlyFalling changes nothing: every fill places the pieces where they stand.
    engine::Routine RegenMatches(Stage stage, bool onlyFalling);
    bool IsFilling() const { return m_FillRoutine.running(); }
    // Run at the end of a routine first fill, in the frame whose turn it held back.
    std::function<void()> FirstFillEnded;

    // Places the game field so that the board's used rows and columns sit centred between
    // the HUD's top and bottom anchors (world heights under the board camera).
    void BoardPosionSetting(float yTop, float yBottom);
    // The game field's entry: it slides in from the right.
    void AnimateField();

    // When the goals popup closes: starts the stage's tutorial (not in the editor's data
    // sets); true when one started.
    bool TutorialCheck();
    void GoToEditor();
    // The screens' flow around the stage (goals popup, tutorials); none when no screens are
    // registered, and then a built stage goes straight into play.
    static IStageFlow* Flow();
    void SetTouchState(TouchState state) { m_TouchState = state; }
    // Plays the drop-direction arrows of the drop heads.
    void ShowGravity();
    // STAGE / move: the moves left at the clear.
    void Anlytics_BonusTime();

    // Enters the state. Playing starts the Matching step; GameFail needs m_FailType set (a
    // failure without one is logged and taken as running out of moves).
    void SetMatchState(MatchState state);
    void SetStep(StepType step);
    BaseStep* GetStep(StepType step) const;
    // One frame of the runner: the current step's Step_Process.
    void Update();

    // A player move: A is the pressed piece, B the neighbour it was swiped onto. The outcome
    // is decided at once; with a host the exchange is animated and the Matching step starts
    // when the animation ends.
    SwitchResult Switching(Item* A, Item* B);
    // A swap animation is running.
    bool IsSwitching() const { return m_SwitchAnim; }
    // The cells' bursts, falls and panel hits have all ended.
    bool IsBoardStill() const;
    // Clears the burst marks and answers the marked cells, in index order, with the delay
    // of each cell's burst (line pieces wait 0.1 s).
    std::vector<MatchBurstOrder> MatchBrust(const std::vector<Board*>& boards);

    Board* GetBoard(int x, int y) const override { return m_Grid.GetBoard(x, y); }
    const std::vector<ColorType>& AppearColor() const override { return m_AppearColor; }
    int CrazyColorProb() const override { return m_CrazyColorProb; }
    int ComboCount() const override { return ComboCnt; }
    void CellBurstDone() override;
    void ScoreTextShow(int score, Board* board, ColorType color) override;
    void BrustEffect(const Board& at, ColorType color, float scale) override;
    void PlayEffect(BoardEffect effect, const Board& at, int index, ColorType color) override;
    void FlyPiece(const PieceFlight& flight) override;
    bool TouchOpen() const override;
    bool IsBonusTime() const override { return m_MatchState == MatchState::BonusTime; }
    TouchState TouchMode() const override { return m_TouchState; }
    void SetTouchMode(TouchState mode) override { m_TouchState = mode; }
    void JellyMon_Select(bool var) override;
    int StageIndex() const override { return m_StageIndex; }
    void RequestSwitching(Item* A, Item* B) override { Switching(A, B); }
    // The HUD's selected booster takes the tapped cell.
    void CashItemUse(Board& board) override;

    // Runs the swap animation and the cells' timed work; none in logic-only use.
    void SetHost(engine::Behaviour* host);
    engine::Behaviour* Host() const { return m_Host; }

    ItemManager m_ItemMgr;
    PanelManager m_PanelMgr;
    std::vector<Board*> m_ListBoard;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    int m_StageIndex = 0;
    int m_DataSet = 0;
    std::optional<Stage> m_CSD;
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;
    int GameScore = 0;
    int ComboCnt = 1;
    // The last cascade ended with the combo banner.
    bool IsShowComboText = false;
    int CountineFail = 0;
    FailType m_FailType = FailType::None;
    // Held while an ability rebuilds the board; the Matching step waits. One flag, not a count.
    bool SpecialEffect = false;
    // Falling pieces and the refill, run from the drop starts each Matching frame.
    Gravity m_Gravity{m_ItemMgr};
    DropOrder m_DropOrder;
    // Where each frame's gravity pass begins, and where pieces enter the board.
    std::vector<Board*> m_ListDropStart;
    std::vector<Board*> m_ListDropHead;
    // Rows at the top and at the bottom that hold only empty cells.
    int TopEmptyCnt = 0;
    int BottomEmptyCnt = 0;
    // The shift of the used board area in cells: right minus left empty columns, top minus
    // bottom empty rows.
    int EmptyXCount = 0;
    int EmptyYCount = 0;
    // The stage's focus pulse runs, and its pieces (not owned).
    bool m_IsFocus = false;
    std::vector<Item*> List_FocusItem;
    // Cells burst by the last match test, in burst order.
    std::vector<MatchBurstOrder> m_LastBursts;

    // The stage's goal keeper: learns each stage at its start and decides clear and fail
    // when the board settles. Not owned; none in logic-only use.
    MissionManager* m_Mission = nullptr;
    // The stage's own rules around the moves: which swaps exist, the shuffle, the hint and
    // focus pulses, the combo count and bonus time.
    std::unique_ptr<MoveFinder> m_Moves;
    std::unique_ptr<Shuffler> m_Shuffler;
    std::unique_ptr<HintFocus> m_Hint;
    std::unique_ptr<ComboCounter> m_Combo;
    std::unique_ptr<BonusTime> m_Bonus;
    // The flying piece copies of merges and of the jelly monster's eating; none leaves them
    // unseen.
    IPieceCopies* m_Copies = nullptr;

    // Progress holding the stage records; none leaves them alone.
    const GameData* m_GameData = nullptr;
    // The board's scene object, hidden when the stage is left; none in logic-only use.
    engine::GameObject* m_GameField = nullptr;

    // Run after every accepted move.
    static inline std::vector<std::function<void()>> SwitchingApply;

private:
    void StepInit();
    // The stage's generation ends (restart, clear or leave): its timed work stops.
    void EndStageWork();
    // What entering GameClear and GameFail does beyond storing the state.
    void GameClearEffects();
    void GameFailEffects();
    void PanelSetting(const Stage& stage);
    // The first match test after the fill looks at the whole board.
    void FlagFirstMatchTest();
    void CountMove();
    engine::Routine Co_Switching(Item* A, Item* B, SwitchResult result, bool checkCombine_A);
    void FinishSwitching(Item* A, Item* B, SwitchResult result, bool checkCombine_A);
    static void ResetPerStageStatics();
    // The cell's panels let a piece stand and burst there.
    static bool IsUsable(const Board& bd);
    // A gameplay draw of an index below n (n > 0).
    static std::size_t RandomIndex(std::size_t n);
    std::vector<Board*> UsableNormalBoards() const;

    engine::Behaviour* m_Host = nullptr;
    bool m_SwitchAnim = false;
    engine::RoutineHandle m_SwitchRoutine;
    engine::RoutineHandle m_FillRoutine;
    BoardGrid m_Grid;
    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
};
