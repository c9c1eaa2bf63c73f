/*
 * Runs a match from stage start to its end. StartGame rebuilds the cells, panels, goals and pieces
 * and stops in PrepareGame; setting the state to Playing then starts the Matching step, and Update
 * drives whichever step is current. A swap is judged by Switching, shown by Co_Switching when
 * there is a host, and carried out by FinishSwitching, which starts Matching again if the swap
 * counted. Hud, effects and stage flow are reached through ports and skipped when absent.
 */
#include "match/MatchManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/StageLifetime.h"
#include "board/items/BombItem.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/Item.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/items/SwitchingListener.h"
#include "board/ports/IMissionSink.h"
#include "board/view/GravityDisplayer.h"
#include "data/DataManager.h"
#include "data/Debug.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "match/CrazyLevel.h"
#include "match/bonus/BonusTime.h"
#include "match/fill/BoardFill.h"
#include "match/fill/DropPaths.h"
#include "match/guide/HintFocus.h"
#include "match/guide/MoveFinder.h"
#include "match/guide/Shuffler.h"
#include "match/mission/MissionManager.h"
#include "match/ports/IMatchEffects.h"
#include "match/ports/IPieceCopies.h"
#include "match/ports/IStageBanners.h"
#include "match/ports/IStageFlow.h"
#include "match/ports/IStageHud.h"
#include "match/score/ComboCounter.h"
#include "match/steps/BearJumpStep.h"
#include "match/steps/BearSpawnStep.h"
#include "match/steps/ChameleonStep.h"
#include "match/steps/ClearStep.h"
#include "match/steps/ConveyerBeltStep.h"
#include "match/steps/FailStep.h"
#include "match/steps/IceCreamStep.h"
#include "match/steps/MagicColorStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/MissionStep.h"
#include "match/steps/ShufflingStep.h"
#include "match/steps/TimeBombStep.h"
#include "match/steps/WaitStep.h"
#include "shell/SoundManager.h"
#include "shell/ports/ShellPorts.h"

namespace {

// Both ends of the range count, so -33 to -30 and the conveyer belt go to GenSpecialPanel in
// PanelSetting.
bool IsSpecialPanel(PanelType type) {
    const int value = static_cast<int>(type);
    return (value >= -33 && value <= -30) || type == PanelType::ConveyerBelt;
}

bool IsLinePiece(const Item* item) {
    return dynamic_cast<const LineXItem*>(item) != nullptr ||
           dynamic_cast<const LineYItem*>(item) != nullptr ||
           dynamic_cast<const LineCItem*>(item) != nullptr;
}

}  // namespace

// The shuffler and the hint take a reference to the move finder, so m_Moves has to be declared
// before them: members are built in order of declaration.
MatchManager::MatchManager()
    : m_Moves(std::make_unique<MoveFinder>(*this)),
      m_Shuffler(std::make_unique<Shuffler>(*this, *m_Moves)),
      m_Hint(std::make_unique<HintFocus>(*this, *m_Moves)),
      m_Combo(std::make_unique<ComboCounter>(*this)),
      m_Bonus(std::make_unique<BonusTime>(*this)),
      m_Grid(this) {
    Instance = this;
    // The same cells serve every stage; StartGame sets them up again instead of making new ones.
    m_ListBoard = m_Grid.Cells();
    m_ItemMgr.LoadTemplates();
    m_PanelMgr.LoadTemplates();
    m_DicStep[StepType::Wait] = std::make_unique<WaitStep>(this);
    m_DicStep[StepType::Shuffling] = std::make_unique<ShufflingStep>(this);
    m_DicStep[StepType::Matching] = std::make_unique<MatchingStep>(this);
    m_DicStep[StepType::TimeBomb] = std::make_unique<TimeBombStep>(this);
    m_DicStep[StepType::IceCream] = std::make_unique<IceCreamStep>(this);
    m_DicStep[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>(this);
    m_DicStep[StepType::Chameleon] = std::make_unique<ChameleonStep>(this);
    m_DicStep[StepType::MagicColor] = std::make_unique<MagicColorStep>(this);
    m_DicStep[StepType::BearJump] = std::make_unique<BearJumpStep>(this);
    m_DicStep[StepType::BearSpawn] = std::make_unique<BearSpawnStep>(this);
    m_DicStep[StepType::Mission] = std::make_unique<MissionStep>(this);
    m_DicStep[StepType::Clear] = std::make_unique<ClearStep>(this);
    m_DicStep[StepType::Fail] = std::make_unique<FailStep>(this);
    // Set directly, because SetStep would also run Step_Play before there is a stage.
    m_Step = m_DicStep[StepType::Wait].get();
    // Puts a landed piece exactly on its cell, and allows for a cell that holds none.
    m_Gravity.OnLanded = [](Board& bd) {
        if (bd.m_Item) bd.m_Item->m_Position = bd.GetBoardPos();
    };
}

MatchManager::~MatchManager() {
    // A newer manager may have taken over Instance, which then has to stay.
    if (Instance == this) Instance = nullptr;
}

// The stage is loaded before anything is touched, so a failed load returns false and leaves the
// running match as it was.
bool MatchManager::StartGame(int stage) {
    std::optional<Stage> loaded = DataManager::LoadStage(stage, 0);
    if (!loaded) {
        Debug::LogError("StartGame: stage " + std::to_string(stage) + " cannot be loaded");
        return false;
    }
    if (auto* port = engine::Port<PopupPort>::Get()) port->SetAddDisplayChk(false);
    m_StageIndex = stage;
    m_DataSet = 0;
    StartGame(*loaded);
    return true;
}

// These values are static and would otherwise carry over from the last stage; CountMove, for one,
// leaves isItemStep set.
void MatchManager::ResetPerStageStatics() {
    Item::ResetSwapState();
    BaseStep::isItemStep = false;
    MatchingStep::MatchBrust = false;
}

// The order matters: old work is stopped first, cells are set up before their panels, drop paths
// are read from the finished cells, and help is applied once colours and goals exist but before
// the pieces are made.
void MatchManager::StartGame(const Stage& stage) {
    Debug::Log("StartGame Button Click");
    EndStageWork();
    // The pooled objects of the last stage go back before this one is built; the cells stay.
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore_All();
    ResetPerStageStatics();
    SoundManager::Instance().PlayBGM(
        engine::Random::Effects().Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, true, 0.5f);
    // The manager works on its own copy, so spent or added moves do not change the caller's stage.
    m_CSD = stage;
    // The stage's own drop directions are kept only if it uses gravity and has one for every cell;
    // otherwise they are cleared and CreateGravity runs.
    if (!m_CSD->isUseGravity || m_CSD->DropDirs.size() != Stage::CellCount) {
        m_CSD->DropDirs.clear();
        m_CSD->CreateGravity();
    }
    StepInit();
    m_FailType = FailType::None;
    m_TouchState = TouchState::Switching;
    ComboCnt = 1;
    IsShowComboText = false;
    CountineFail = 0;
    GameScore = 0;
    SpecialEffect = false;
    m_Hint->Reset();
    m_LastBursts.clear();
    m_ItemMgr.Init();

    m_AppearColor.clear();
    for (std::size_t i = 0; i < m_CSD->appearColor.size(); ++i) {
        // Index 0 stands for colour 1, so flags on, off, on give colours 1 and 3. The list comes
        // out ascending, as CrazyLevel expects.
        if (m_CSD->appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    }

    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) GetBoard(x, y)->Init(x, y, *m_CSD);
    }
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
    PanelSetting(*m_CSD);
    m_Gravity.Reset();
    m_DropOrder = DropOrder{};
    m_ListDropStart = DropPaths::DropStarts(m_ListBoard);
    m_ListDropHead = DropPaths::GetGravitySetting(m_ListBoard);
    if (IStageHud* hud = engine::Port<IStageHud>::Get()) {
        hud->UI_Init(m_StageIndex);
        hud->ScoreUpdate(0);
    }
    if (m_Mission != nullptr) {
        m_Mission->MissionSetting(*m_CSD);
        // The callback holds `this`, so the mission manager must not call it once this manager is
        // gone.
        m_Mission->Co_Continue_BonusItem = [this](int type, std::function<void()> done) {
            m_Bonus->Continue_BonusItem(type, std::move(done));
        };
    }
    // May shorten or reorder m_AppearColor and raise the move limit, so it runs before the popup
    // and the fill are given the stage.
    CrazyLevel::Setting(*this);
    if (IStageFlow* flow = Flow()) flow->ShowMissionPopup(*m_CSD);
    ItemSetting(*m_CSD);
    // Assigned without SetStep, so no step starts playing until the state becomes Playing.
    m_Step = m_DicStep[StepType::Wait].get();
    m_StepType = StepType::Wait;
    SetMatchState(MatchState::PrepareGame);
}

// Without an active host no coroutine can run, so the board is filled at once and FirstFillEnded
// is not called. With one, the fill goes on into the next frame.
void MatchManager::ItemSetting(const Stage& stage) {
    if (m_Host == nullptr || !m_Host->isActiveAndEnabled()) {
        BoardFill::FirstFill(m_ListBoard, stage);
        FlagFirstMatchTest();
        return;
    }
    m_FillRoutine = m_Host->StartCoroutine(RegenMatches(stage, false));
}

// Takes the stage by value because the routine lives on after the call that started it, and a
// reference might not last across the wait.
engine::Routine MatchManager::RegenMatches(Stage stage, bool /*onlyFalling*/) {
    BoardFill::GenerateNewItems(m_ListBoard, stage);
    FlagFirstMatchTest();
    co_await engine::NextFrame{};
    BoardFill::RemoveRuns(m_ListBoard, stage);
    // Called last, after the runs are removed, so a listener finds the finished board.
    if (FirstFillEnded) FirstFillEnded();
}

void MatchManager::FlagFirstMatchTest() {
    // The fill recolours only random-coloured pieces, so runs of the stage's own colours are
    // left to burst when play begins.
    for (Board* bd : m_ListBoard) {
        if (bd->m_Item) bd->m_MatchingCheck = true;
    }
}

// Stops the routines of the old stage before its pieces are given back; the swap routine holds
// plain pointers to two of them.
void MatchManager::EndStageWork() {
    StageLifetime::End();
    // A swap still animating belongs to the pieces of the stage that ended.
    if (m_Host != nullptr && m_SwitchRoutine.running()) m_Host->StopCoroutine(m_SwitchRoutine);
    // A stopped routine can no longer clear this itself, and touch would stay closed.
    m_SwitchAnim = false;
    if (m_Host != nullptr && m_FillRoutine.running()) m_Host->StopCoroutine(m_FillRoutine);
    // An entry slide still running would carry the field away from the next placement.
    if (m_GameField != nullptr) engine::Tweens::Kill(m_GameField->transform());
}

// Looks panels up by cell index, so the stage needs an entry for every cell. Panels sharing a cell
// are made in the order the stage lists them.
void MatchManager::PanelSetting(const Stage& stage) {
    for (Board* bd : m_ListBoard) {
        for (const PanelData& data : stage.panels[static_cast<std::size_t>(bd->Index())].listinfo) {
            if (data.paneltype == PanelType::Default_Full) {
                bd->DefaultPanel(data.paneltype, data.defence, data.value, data.addData);
            } else if (IsSpecialPanel(data.paneltype)) {
                bd->GenSpecialPanel(data.paneltype, data.defence, data.value, data.addData);
            } else {
                bd->GenPanel(data.paneltype, data.defence, data.value, data.addData);
            }
        }
    }
}

void MatchManager::StepInit() {
    for (auto& [type, step] : m_DicStep) step->Step_Init();
}

// The cells keep their own copy of the host, so both are changed together.
void MatchManager::SetHost(engine::Behaviour* host) {
    m_Host = host;
    for (Board* bd : m_ListBoard) bd->m_Host = host;
}

// Stores the state before starting its work, so whatever that work calls already sees the new one.
// The branches test the argument, so a nested change of state does not set off a second branch
// here.
void MatchManager::SetMatchState(MatchState state) {
    if (state == MatchState::GameFail && m_FailType == FailType::None) {
        Debug::LogError("SetMatchState: GameFail without a fail type; taken as out of moves");
        m_FailType = FailType::Limit_Move;
    }
    m_MatchState = state;
    // Starting with Matching tests the cells flagged by the first fill.
    if (state == MatchState::Playing) SetStep(StepType::Matching);
    if (state == MatchState::Shuffling) m_Shuffler->Shuffling();
    if (state == MatchState::BonusTime) {
        Anlytics_BonusTime();
        m_Bonus->Start();
    }
    if (state == MatchState::GameClear) GameClearEffects();
    if (state == MatchState::GameFail) GameFailEffects();
}

bool MatchManager::TouchOpen() const {
    // The step is still Wait while a swap animates, so the flag is needed to keep a second swap
    // out.
    return m_MatchState == MatchState::Playing && m_StepType == StepType::Wait && !m_SwitchAnim;
}

void MatchManager::FocusInit() {
    m_Hint->FocusInit();
}

void MatchManager::JellyMon_Select(bool var) {
    if (IStageHud* hud = engine::Port<IStageHud>::Get()) hud->JellyMon_Select(var);
}

void MatchManager::CashItemUse(Board& board) {
    if (IStageHud* hud = engine::Port<IStageHud>::Get()) hud->CashItemUse(board);
}

void MatchManager::CellBurstDone() {
    // Several cells can finish during one Matching step; the test keeps them from starting it
    // over.
    if (m_StepType != StepType::Matching) SetStep(StepType::Matching);
}

void MatchManager::BrustEffect(const Board& at, ColorType color, float scale) {
    if (auto* effects = engine::Port<IMatchEffects>::Get()) effects->BrustEffect(at, color, scale);
}

void MatchManager::PlayEffect(BoardEffect effect, const Board& at, int index, ColorType color) {
    if (auto* effects = engine::Port<IMatchEffects>::Get())
        effects->GimmickEffect(effect, at, index, color);
}

void MatchManager::FlyPiece(const PieceFlight& flight) {
    if (m_Copies != nullptr) m_Copies->FlyPiece(flight);
}

// Scores of zero or less are ignored. The total grows even without a hud, and a null board updates
// the total but shows no text at a cell.
void MatchManager::ScoreTextShow(int score, Board* board, ColorType color) {
    if (score <= 0) return;
    GameScore += score;
    IStageHud* hud = engine::Port<IStageHud>::Get();
    if (hud == nullptr) return;
    hud->ScoreUpdate(GameScore);
    if (board != nullptr) hud->ScoreText(score, {board->X, board->Y}, color);
}

// Still means that no cell is busy, no swap is animating and gravity moves nothing.
bool MatchManager::IsBoardStill() const {
    for (const Board* bd : m_ListBoard) {
        if (bd->IsBusy()) return false;
    }
    return !m_SwitchAnim && !m_Gravity.AnyMoving();
}

BaseStep* MatchManager::GetStep(StepType step) const {
    auto it = m_DicStep.find(step);
    return it == m_DicStep.end() ? nullptr : it->second.get();
}

// An unknown kind leaves the current step running. The new step is stored before Step_Play, so if
// that call switches steps again, the later choice stands.
void MatchManager::SetStep(StepType step) {
    BaseStep* next = GetStep(step);
    if (next == nullptr) {
        Debug::LogError("SetStep: no step of kind " + std::to_string(static_cast<int>(step)));
        return;
    }
    m_StepType = step;
    m_Step = next;
    m_Step->Step_Play();
}

void MatchManager::Update() {
    if (m_Step != nullptr) m_Step->Step_Process();
}

// Takes the move from the mission sink if there is one, else from the stage's limit, never from
// both. Combined and accepted swaps come here; a rejected one costs nothing.
void MatchManager::CountMove() {
    if (IMissionSink* sink = engine::Port<IMissionSink>::Get()) {
        sink->MoveCount();
    } else if (m_CSD) {
        m_CSD->limit_Move -= 1;
    }
    m_ItemMgr.AdvanceSpawnPacing();
    for (const auto& apply : SwitchingApply) {
        if (apply) apply();
    }
    SwitchingListener::ApplyAll();
    BaseStep::isItemStep = true;
}

// The verdict is returned at once, but with a host the swap is carried out only when its animation
// ends. Refused means that nothing was changed or started.
SwitchResult MatchManager::Switching(Item* A, Item* B) {
    if (A == nullptr || B == nullptr || A == B || A->m_Board == nullptr || B->m_Board == nullptr) {
        Debug::LogError("Switching: two pieces on the board are needed");
        return SwitchResult::Refused;
    }
    Board* cellA = A->m_Board;
    Board* cellB = B->m_Board;
    // The distances along x and y must add up to one: cells (3,4) and (3,5) pass, while the
    // diagonal (4,5) adds up to 2 and is refused.
    const bool neighbours = std::abs(cellA->X - cellB->X) + std::abs(cellA->Y - cellB->Y) == 1;
    if (!neighbours || cellA->m_Item.get() != A || cellB->m_Item.get() != B) {
        Debug::LogError("Switching: the pieces are not on neighbouring cells");
        return SwitchResult::Refused;
    }
    if (!cellA->IsNowItemSwitch() || !cellB->IsNowItemSwitch()) return SwitchResult::Refused;

    SoundManager::Instance().PlayEffect("blockchange", false, 1.0f);
    // Both pieces are asked, and FinishSwitching lets A run the combination if both accept.
    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);
    SwitchResult result = SwitchResult::Rejected;
    if (checkCombine_A || checkCombine_B) {
        result = SwitchResult::Combined;
    } else {
        // The cells hold each other's piece while the pieces still name their old cells, so
        // that the match test sees the new places.
        std::swap(cellA->m_Item, cellB->m_Item);
        // The cells stay exchanged during the animation. FinishSwitching then either updates the
        // pieces' m_Board to match or swaps the cells back.
        const std::size_t matchesA = cellA->FindMatchesAround(2).size();
        const std::size_t matchesB = cellB->FindMatchesAround(2).size();
        if (matchesA > 0 || matchesB > 0) result = SwitchResult::Accepted;
    }
    if (m_Host != nullptr) {
        // Raised before the routine starts, so touch is closed from this call on.
        m_SwitchAnim = true;
        m_SwitchRoutine = m_Host->StartCoroutine(Co_Switching(A, B, result, checkCombine_A));
    } else {
        FinishSwitching(A, B, result, checkCombine_A);
    }
    return result;
}

namespace {

constexpr float kTowardCamera_A = 0.3f;
constexpr float kTowardCamera_B = 0.2f;

// One swap animation: the speed grows by k times the time elapsed every frame.
struct SwapClock {
    float startTime = engine::Time::time();
    float speed = 7.0f;
    float distCovered = 0.0f;

    // Returns the covered share limited to 1, while distCovered may pass 1 and so ends the loop.
    // With k = 2 and frames at 0.05, 0.10 and 0.15 seconds, the speed is 7.1, 7.3 and 7.6 and the
    // distance 0.355, 0.73 and 1.14.
    float Step(float k) {
        const float elapsed = engine::Time::time() - startTime;
        speed += elapsed * k;
        distCovered = elapsed * speed;
        return std::clamp(distCovered, 0.0f, 1.0f);
    }
};

// Does not limit t itself; the callers pass the limited value from Step.
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The camera looks toward +z, so a smaller z is nearer and a negative `by` moves the point away.
engine::Vector3 TowardCamera(engine::Vector3 p, float by) {
    return {p.x, p.y, p.z - by};
}

}  // namespace

// The pieces still name their old cells here, so the start positions are right even though the
// cells may already be exchanged. Both pieces must live until the routine ends or is stopped.
engine::Routine MatchManager::Co_Switching(Item* A, Item* B, SwitchResult result,
                                           bool checkCombine_A) {
    Board* cellA = A->m_Board;
    Board* cellB = B->m_Board;
    const engine::Vector3 StartPos_A = cellA->GetBoardPos();
    const engine::Vector3 StartPos_B = cellB->GetBoardPos();
    const float k = result == SwitchResult::Combined ? 1.0f : 2.0f;
    if (result == SwitchResult::Combined) {
        // In a combination only A travels and B waits in place: 0.1 behind its cell when A
        // accepts, else 0.1 in front.
        B->m_Position = TowardCamera(StartPos_B, checkCombine_A ? -0.1f : 0.1f);
    }
    SwapClock clock;
    for (;;) {
        co_await engine::EndOfFrame{};
        const float t = clock.Step(k);
        A->m_Position = Lerp(TowardCamera(StartPos_A, kTowardCamera_A), StartPos_B, t);
        // Shrinks from 1.5 at the start through 1.25 halfway to 1 on arrival, and no further if
        // the distance overshoots.
        A->m_Scale = std::max(1.5f - 0.5f * clock.distCovered, 1.0f);
        if (result != SwitchResult::Combined) {
            B->m_Position = Lerp(TowardCamera(StartPos_B, kTowardCamera_B), StartPos_A, t);
        }
        if (clock.distCovered >= 1.0f) break;
    }
    if (result == SwitchResult::Rejected) {
        SoundManager::Instance().PlayEffect("popup", false, 1.0f);
        SwapClock back;
        for (;;) {
            co_await engine::EndOfFrame{};
            // The way back gains speed five times as fast as the way out, with 10 against 2.
            const float t = back.Step(10.0f);
            A->m_Position = Lerp(TowardCamera(StartPos_B, kTowardCamera_A), StartPos_A, t);
            B->m_Position = Lerp(TowardCamera(StartPos_A, kTowardCamera_B), StartPos_B, t);
            if (back.distCovered >= 1.0f) break;
        }
    }
    // Cleared before finishing, because that may start the Matching step and IsBoardStill is false
    // as long as the flag is set.
    m_SwitchAnim = false;
    FinishSwitching(A, B, result, checkCombine_A);
}

// Puts the swap into effect, with or without an animation before it, and sets exact positions so
// that nothing is left over from the movement.
void MatchManager::FinishSwitching(Item* A, Item* B, SwitchResult result, bool checkCombine_A) {
    Board* cellA = A->m_Board;
    Board* cellB = B->m_Board;
    A->m_Scale = 1.0f;
    switch (result) {
        case SwitchResult::Combined:
            A->m_Position = cellA->GetBoardPos();
            B->m_Position = cellB->GetBoardPos();
            A->m_BrustEffect = false;
            A->m_BrustArround = false;
            // The accepting piece runs the combination on its own cell, the pressed one first.
            if (checkCombine_A) {
                cellA->CombineBrust(B->m_ItemType);
            } else {
                cellB->CombineBrust(A->m_ItemType);
            }
            // The move is counted before Matching starts, so the step already works with the
            // reduced count.
            CountMove();
            m_Combo->ComboPlus(false);
            SetStep(StepType::Matching);
            break;
        case SwitchResult::Accepted:
            // The cells already hold the exchanged pieces, so only the pieces' side of the link is
            // changed.
            A->m_Board = cellB;
            B->m_Board = cellA;
            A->m_Position = cellB->GetBoardPos();
            B->m_Position = cellA->GetBoardPos();
            // The match may lie around either cell, so both are flagged.
            cellA->m_MatchingCheck = true;
            cellB->m_MatchingCheck = true;
            CountMove();
            SetStep(StepType::Matching);
            break;
        case SwitchResult::Rejected:
            // Undoes the exchange made for the match test. No step is started, so Wait goes on and
            // the player can try again.
            std::swap(cellA->m_Item, cellB->m_Item);
            A->m_Position = cellA->GetBoardPos();
            B->m_Position = cellB->GetBoardPos();
            break;
        case SwitchResult::Refused:
            break;
    }
}

// Clears the flag as it collects, so a cell listed twice gives one order. Line pieces get 0.1 and
// others 0, as does an empty cell, and a copy stays in m_LastBursts.
std::vector<MatchBurstOrder> MatchManager::MatchBrust(const std::vector<Board*>& boards) {
    std::vector<MatchBurstOrder> orders;
    for (Board* bd : boards) {
        if (!bd->m_isMatchBrust) continue;
        bd->m_isMatchBrust = false;
        orders.push_back({bd, IsLinePiece(bd->m_Item.get()) ? 0.1f : 0.0f});
    }
    m_LastBursts = orders;
    return orders;
}

bool MatchManager::IsUsable(const Board& bd) {
    return bd.IsPanelItemExist() && bd.IsPanelItemBrust();
}

std::vector<Board*> MatchManager::UsableNormalBoards() const {
    std::vector<Board*> cells;
    for (Board* bd : m_ListBoard) {
        // The cast also fails for an empty cell, so each cell returned holds a piece.
        if (IsUsable(*bd) && dynamic_cast<const NormalItem*>(bd->m_Item.get()) != nullptr) {
            cells.push_back(bd);
        }
    }
    return cells;
}

// Needs n above zero; both callers make sure the list is not empty.
std::size_t MatchManager::RandomIndex(std::size_t n) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
}

Board* MatchManager::GetNormalItemBoard() const {
    const std::vector<Board*> cells = UsableNormalBoards();
    return cells.empty() ? nullptr : cells[RandomIndex(cells.size())];
}

// Picks without repeats by taking each chosen cell out of the pool, and leaves out cells that are
// bursting or dropping. Asking for 3 with 2 in the pool returns 2, and a count of zero or less
// returns none.
std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const {
    std::vector<Board*> pool = UsableNormalBoards();
    std::erase_if(pool, [](const Board* bd) { return bd->m_ItemBrusting || bd->m_DropAnim; });
    std::vector<Board*> picked;
    while (static_cast<int>(picked.size()) < cnt && !pool.empty()) {
        const std::size_t i = RandomIndex(pool.size());
        picked.push_back(pool[i]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return picked;
}

// Returns the first match in board order, not a random one, and nullptr when no such piece is
// left, so a caller can repeat it until then.
Board* MatchManager::GetSpecialItem() const {
    for (Board* bd : m_ListBoard) {
        if (!IsUsable(*bd) || bd->m_ItemBrusting || !bd->m_Item) continue;
        const Item* item = bd->m_Item.get();
        if (dynamic_cast<const LineXItem*>(item) || dynamic_cast<const LineYItem*>(item) ||
            dynamic_cast<const LineCItem*>(item) || dynamic_cast<const BombItem*>(item) ||
            dynamic_cast<const RainbowItem*>(item) || dynamic_cast<const ButterFlyItem*>(item) ||
            dynamic_cast<const BonusCrossItem*>(item) || dynamic_cast<const BonusBombItem*>(item)) {
            return bd;
        }
    }
    return nullptr;
}

// True only when every cell of the column holds a piece; one missing or empty cell is enough for
// false.
bool MatchManager::CheckDropEnd(int x) const {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        const Board* bd = GetBoard(x, y);
        if (bd == nullptr || !bd->m_Item) return false;
    }
    return true;
}

// Asks the flow only for stages of data set 0, the set StartGame by number selects.
bool MatchManager::TutorialCheck() {
    IStageFlow* flow = Flow();
    if (m_DataSet != 0 || flow == nullptr) return false;
    return flow->Tutorial_Start(m_StageIndex, 0, 10);
}

void MatchManager::GoToEditor() {
    if (IStageFlow* flow = Flow()) flow->GoToEditor();
}

// Returns null when no flow is registered, so callers test the result before using it.
IStageFlow* MatchManager::Flow() {
    return engine::Port<IStageFlow>::IsRegistered() ? engine::Port<IStageFlow>::Get() : nullptr;
}

void MatchManager::ShowGravity() {
    GravityDisplayer::PlayFrom(m_ListDropHead);
}
