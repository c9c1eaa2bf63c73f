/*
 * Runs the stage list of the world map: it keeps one record per stage, binds records to a few
 * recycled rows as the list scrolls, snaps the view to rows, and starts and finishes stages. Init
 * rebuilds everything and jumps to the newest stage; after that the wrap list calls back for each
 * row it needs filled. Progress changes are written to the records first and reach a bound cell
 * through InvokeEvent. Indexes are zero-based throughout, while the tables, stage files and
 * GameStart take index + 1.
 */
#include "worldmap/StageItemManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWrapContent.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"
#include "worldmap/BreakableStage.h"
#include "worldmap/ScrollStageItem.h"
#include "worldmap/ScrollStageItemContainer.h"
#include "worldmap/StageRowLatches.h"
#include "worldmap/StageRowLayout.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

constexpr float kSnapSpringStrength = 8;
// Snap positions sit this far below a row boundary, so the newest row reads above centre.
constexpr float kSnapLift = 30;
// Closer than this to its snap position, the view counts as resting on a row.
constexpr float kSnapTolerance = 0.5f;

// Null until a GameManager exists, so callers fall back to no stars and stage 0.
GameData* Progress() {
    return GameManager::Instance != nullptr ? &GameManager::Instance->m_GameData : nullptr;
}

}  // namespace

// Built on first use and kept until the program ends, so state from an earlier map visit is still
// there when Init runs.
StageItemManager& StageItemManager::Instance() {
    static StageItemManager manager;
    return manager;
}

std::string StageItemManager::GetStageTypeString(MissionType type) {
    switch (type) {
        case MissionType::OrderN:
        case MissionType::OrderS:
            return "button0";
        case MissionType::Wafer:
            return "button1";
        case MissionType::Food:
            return "button2";
        case MissionType::Bear:
            return "button3";
        case MissionType::IceCream:
            return "button4";
        case MissionType::Jam:
            return "button5";
        case MissionType::Stele:
            return "button6";
        default:
            // An empty name also stands for a stage that has no entry in the mission table.
            return {};
    }
}

void StageItemManager::Init() {
    try {
        if (m_Scroll) m_Scroll->StopMoving();
        // The order of the steps below matters: the old rows go first, TotalnowStage is set before
        // the records that are graded against it, and the records exist before a row can bind to
        // them.
        ClearAll();
        const GameData* progress = Progress();
        CreateSharedObjects();
        CurrentStage = TotalnowStage = progress != nullptr ? progress->CurrentStage : 0;
        CheckLastStageItem();
        // Makes ScrollInitialize measure the panel and work out the scroll limits again for this
        // list.
        m_isScrollingInitialized = false;
        stagestarchange = false;
        playExitchk = false;
        StageDataSetting();
        StageItemSetting();
        ScrollToStage(TotalnowStage, false);
        // Fills the rows once more after the jump, whether or not the wrap moved them.
        RebindRows();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[Process] stageitemmanager Init _e: ") + e.what());
    }
}

// Makes the marker and the lock-breaking effect once, hidden under the scroll view. Later Init
// calls find them set and reuse them, because ClearAll parks them rather than destroying them.
void StageItemManager::CreateSharedObjects() {
    if (!m_Scroll) return;
    engine::GameObject& parent = m_Scroll->gameObject();
    if (!PlayableStageInstance && PlayableStageOrigin) {
        PlayableStageInstance = PlayableStageOrigin(parent);
        if (PlayableStageInstance) PlayableStageInstance->SetActive(false);
    }
    if (!BreakableStageInstance && BreakableStageOrigin) {
        BreakableStageInstance = BreakableStageOrigin(parent);
        if (BreakableStageInstance) BreakableStageInstance->gameObject().SetActive(false);
    }
}

// Hides the object and hangs it back under the scroll view, so that destroying the cell it sat on
// does not take it along.
void StageItemManager::Park(engine::GameObject* object) const {
    if (object == nullptr || !m_Scroll) return;
    object->SetActive(false);
    object->SetParent(&m_Scroll->gameObject(), false);
}

void StageItemManager::ClearAll() {
    if (m_Scroll) {
        // The callbacks are dropped before anything else, so no scroll event or row request can
        // reach lists that are half cleared.
        m_Scroll->onMomentumMove = nullptr;
        m_Scroll->onStoppedMoving = nullptr;
    }
    if (m_ContentRoot) m_ContentRoot->SetInitializeItem(nullptr);
    // The shared marker and effect sit on cells: they outlive the rows.
    Park(PlayableStageInstance.get());
    PlayableStageContainer = nullptr;
    if (BreakableStageInstance) Park(&BreakableStageInstance->gameObject());
    for (const engine::Ref<ScrollStageItemContainer>& row : StageItemContainers) {
        if (!row) continue;
        // Hidden and out of the list now, so nothing lays out or draws a row that is going.
        row->gameObject().SetActive(false);
        row->gameObject().SetParent(nullptr, false);
        engine::GameObject::Destroy(&row->gameObject());
    }
    TotalStageList.clear();
    StageItemContainers.clear();
    StageDataList.clear();
    // Keyed by row object address, so its entries must go together with the rows; a new row could
    // get an old address.
    CachedComponent.clear();
    GateWayStageList.clear();
    GoldBoxStageList.clear();
}

std::string StageItemManager::MissionSpriteOf(int stageIdx) const {
    const GameManager* root = GameManager::Instance;
    if (root == nullptr) return {};
    const auto& types = root->m_WorldData.m_DicMissionType;
    // The mission table is keyed by the stage number as text: index 4 looks up "5".
    const auto found = types.find(std::to_string(stageIdx + 1));
    return found != types.end() ? GetStageTypeString(found->second) : std::string{};
}

void StageItemManager::StageDataSetting() {
    GameData* progress = Progress();
    const std::vector<GoldBoxStage>& goldBoxes = TableDataManager::Instance()->m_GoldBoxStage;
    // The list reaches its full size here, before the rows are built. Cells hold pointers to these
    // records, so growing the list later could leave them dangling.
    StageDataList.reserve(static_cast<std::size_t>(MaxStage));
    for (int i = 0; i < MaxStage; ++i) {
        ScrollStageItemData& record = StageDataList.emplace_back();
        record.SetStageIndex(i);
        // Stages before the newest get no box, so one already passed does not offer its gold
        // again. Table rows hold stage numbers: a box for stage 12 lands on index 11.
        if (i >= TotalnowStage) {
            const auto box =
                std::find_if(goldBoxes.begin(), goldBoxes.end(),
                             [i](const GoldBoxStage& row) { return row.stage == i + 1; });
            if (box != goldBoxes.end()) {
                record.SetHasGoldBox(true);
                record.SetRewardGold(box->gold);
            }
        }
        if (i > TotalnowStage) {
            record.SetClearState(StageClearState::Inaccessible);
            record.SetMissionTypeSpriteName({});
        } else {
            // Playable is the starting point, and one star or more turns it into Completed. The
            // newest stage can be Completed too, when its successor is still held behind a gate.
            record.SetClearState(StageClearState::Playable);
            record.SetMissionTypeSpriteName(MissionSpriteOf(i));
            const int stars = progress != nullptr ? progress->GetBestStarCount(i + 1) : 0;
            if (stars >= 1) {
                record.SetClearState(StageClearState::Completed);
                record.SetAcquiredStar(stars);
            }
        }
        // Filling the record marked its bits; without this the first raise would report the loaded
        // values as changes.
        record.InitEvent();
    }
}

void StageItemManager::StageItemSetting() {
    if (!m_ContentRoot || !ScrollContainerOrigin) return;
    engine::UIWrapContent& list = *m_ContentRoot;
    // Row 0 is the top limit and further rows count downward, so real indexes are zero or negative
    // and OnInitailizeItem works with their absolute value.
    list.SetRange(StageRowLayout::MinimumRealIndex(MaxStage, StageButtonCount), 0);
    list.SetInitializeItem([this](engine::GameObject& row, int wrapIndex, int realIndex) {
        OnInitailizeItem(row, wrapIndex, realIndex);
    });
    if (m_Scroll) {
        m_Scroll->onMomentumMove = [this](engine::Vector3 step) { OnMoved(step.magnitude()); };
        m_Scroll->onStoppedMoving = [this] { OnStopMove(); };
    }
    for (int k = 0; k < RowObjectCount; ++k) {
        ScrollStageItemContainer* row =
            ScrollContainerOrigin(list.gameObject(), "StageRow_" + std::to_string(k));
        if (row == nullptr) continue;
        // Row k starts k item heights below the top: with an item size of 200, row 2 sits at y
        // -400.
        row->transform().SetLocalPosition({0, -static_cast<float>(k * list.itemSize()), 0});
        StageItemContainers.emplace_back(row);
        for (ScrollStageItem* cell : row->Children()) {
            // A cell shows different stages over time, so the handler takes the record passed with
            // the tap instead of capturing an index here.
            cell->OnStageSeleceted = [this](const ScrollStageItemData& data) {
                OnClickStageItem(data);
            };
            TotalStageList.emplace_back(cell);
        }
    }
    // Runs after the loop, so that the sort covers the rows just added.
    list.SortBasedOnScrollMovement();
}

// Fills one recycled row for the stages at realIndex. It first settles which slice of the records
// the row shows, then binds or releases its cells from left to right, and shows the prepare board
// when the row has no stage of its own.
void StageItemManager::OnInitailizeItem(engine::GameObject& rowObject, int /*wrapIndex*/,
                                        int realIndex) {
    // The component lookup runs only on the first bind of a row object; later binds are answered
    // from the map.
    const auto cached = CachedComponent.find(&rowObject);
    ScrollStageItemContainer* row = cached != CachedComponent.end()
                                        ? cached->second
                                        : rowObject.GetComponent<ScrollStageItemContainer>();
    if (row == nullptr) return;
    CachedComponent.emplace(&rowObject, row);
    const int size = static_cast<int>(StageDataList.size());
    // Four backgrounds repeat down the list: row 0 takes 1, row -3 takes 4 and row -4 takes 1
    // again.
    row->SetBackGround(std::abs(realIndex) % 4 + 1);
    // A row below the newest stage's row, bound before the newest cell has latched the empty
    // row for this stage (a rebind in row-object order right after a clear), would show the
    // stages of the row before; it takes the layout worked out from the newest stage instead.
    const bool unlatched = TotalnowStage < size &&
                           std::abs(realIndex) > TotalnowStage / StageButtonCount &&
                           !Latches.LatchedFor(TotalnowStage);
    StageRowLatches::Slice slice;
    bool prepare = false;
    if (unlatched) {
        const StageRowLayout layout =
            StageRowLayout::For(realIndex, TotalnowStage, size, StageButtonCount);
        slice = {layout.first, layout.count};
        prepare = layout.prepare;
    } else {
        slice = Latches.Rows(realIndex, TotalnowStage, size, StageButtonCount);
        prepare = slice.count == 0;
    }
    const std::string& rowName = rowObject.name();
    for (int p = 0; p < StageButtonCount; ++p) {
        ScrollStageItem* cell = row->Item(p);
        if (cell == nullptr) continue;
        // A slice with first 8 and count 2 binds stages 8 and 9 to slots 0 and 1 and releases the
        // remaining slots, which may still show another row's stages.
        if (p >= slice.count) {
            cell->Release();
            continue;
        }
        ScrollStageItemData& record = StageDataList[static_cast<std::size_t>(slice.first + p)];
        const int index = record.StageIndex();
        // Bound first: binding the newest cell moves the latches on from the stage before.
        cell->gameObject().SetActive(true);
        cell->Initialize(record);
        if (index == TotalnowStage) Latches.OnNewestBound(TotalnowStage);
        // A slice from the layout is final; one from the latches can still lose a cell after it
        // was bound. A hidden cell must not reach OnLastStageShown either, hence the continue.
        if (!unlatched && Latches.HideCell(index, rowName)) {
            cell->Release();
            continue;
        }
        if (index == MaxStage - 1) Latches.OnLastStageShown(TotalnowStage, MaxStage, rowName);
    }
    row->SetPrepareBoard(prepare);
}

void StageItemManager::RebindRows() {
    if (m_ContentRoot) m_ContentRoot->RebindAll();
}

bool StageItemManager::ScrollInitialize() {
    if (m_isScrollingInitialized) return true;
    // While the view, its panel or the list is missing, this returns false and leaves the flag
    // down, so the next caller tries again.
    const engine::UIPanel* panel = m_Scroll ? m_Scroll->panel() : nullptr;
    if (!m_ContentRoot || panel == nullptr) return false;
    const float item = static_cast<float>(m_ContentRoot->itemSize());
    const float h = panel->clipSize().y;
    const float s = panel->clipSoftness().y;
    m_ScrollPanelHeight = h;
    // Example with h 1000, item 200, s 10, 40 stages and 4 in a row: the minimum is 800 / 2 - 10 =
    // 390, the maximum 10 - 600 + 200 * 11 = 1610. The max below keeps the limits in order for a
    // short list, as std::clamp requires.
    m_ScrollMinPosition = (h - item) * 0.5f - s;
    m_ScrollMaxPosition = std::max(
        m_ScrollMinPosition,
        s - (h + item) * 0.5f + item * static_cast<float>(MaxStage / StageButtonCount + 1));
    engine::GameObject& view = m_Scroll->gameObject();
    m_ScrollSpring = view.GetComponent<engine::SpringPanel>();
    if (!m_ScrollSpring) {
        m_ScrollSpring =
            engine::SpringPanel::Begin(view, view.transform().localPosition(), kSnapSpringStrength);
        // Kept off until SnapTo gives it a target.
        m_ScrollSpring->SetEnabled(false);
    }
    m_isScrollingInitialized = true;
    return true;
}

// Rounds down to a row boundary, then adds half a row and the lift: with an item of 200, 450
// becomes 400 + 100 + 30 = 530 before clamping. 530 itself gives 530 again, and OnStopMove relies
// on that to recognise a view at rest. Without a measured panel the position comes back unchanged.
float StageItemManager::GetSnapPosition(float position) {
    if (!ScrollInitialize()) return position;
    const float item = static_cast<float>(m_ContentRoot->itemSize());
    const float snapped = item * 0.5f + (position - std::fmod(position, item)) + kSnapLift;
    return std::clamp(snapped, m_ScrollMinPosition, m_ScrollMaxPosition);
}

void StageItemManager::SnapTo(float position) {
    if (!ScrollInitialize() || !m_ScrollSpring) return;
    // Starts from the current position so that only y changes.
    engine::Vector3 target = m_Scroll->transform().localPosition();
    target.y = GetSnapPosition(position);
    m_ScrollSpring->SetTarget(target);
    m_ScrollSpring->SetStrength(kSnapSpringStrength);
    m_ScrollSpring->SetEnabled(true);
}

void StageItemManager::ScrollToStage(int stage, bool isSmooth) {
    if (!m_Scroll || !m_ContentRoot) return;
    // The integer division finds the row: stage 9 with 4 in a row is row 2, or 400 with an item of
    // 200.
    const float position =
        static_cast<float>((stage / StageButtonCount) * m_ContentRoot->itemSize());
    // Leftover momentum would otherwise carry the view on past the target.
    m_Scroll->StopMoving();
    if (isSmooth) {
        SnapTo(position);
        return;
    }
    engine::Vector3 target = m_Scroll->transform().localPosition();
    target.y = GetSnapPosition(position);
    m_Scroll->MoveToLocalPosition(target);
    // The jump may skip many rows at once, so they are wrapped to the new position right away.
    m_ContentRoot->WrapContent();
}

// Lets momentum run while its steps are large, then takes over with the spring, so the view glides
// onto a row instead of stopping between two.
void StageItemManager::OnMoved(float magnitude) {
    if (magnitude >= SnapMinimumMagnitude || !m_Scroll) return;
    m_Scroll->StopMoving();
    SnapTo(m_Scroll->transform().localPosition().y);
}

void StageItemManager::OnStopMove() {
    // A drag let go without momentum comes to rest on a row all the same; a rest on the
    // snap position is left alone, or the spring would start again each time it arrives.
    if (!m_Scroll) return;
    const float y = m_Scroll->transform().localPosition().y;
    if (std::fabs(GetSnapPosition(y) - y) > kSnapTolerance) SnapTo(y);
}

bool StageItemManager::TotalNowStageFar() {
    if (!ScrollInitialize()) return false;
    const float item = static_cast<float>(m_ContentRoot->itemSize());
    // Clamped so that dragging past either end does not count as distance. The newest row is
    // measured without the snap offset: at rest on row 2 with an item of 200, the view is at 530
    // against 400, so 130 is already there.
    const float view = std::clamp(m_Scroll->transform().localPosition().y, m_ScrollMinPosition,
                                  m_ScrollMaxPosition);
    const float newest = static_cast<float>(TotalnowStage / StageButtonCount) * item;
    return std::fabs(view - newest) >= FarFromNewestStage;
}

bool StageItemManager::CheckLastStageItem() {
    // With 100 stages this holds from index 99, and still at 100, where TotalnowStage stands after
    // the last stage is cleared.
    isLastStage = TotalnowStage >= MaxStage - 1;
    return isLastStage;
}

StageClearState StageItemManager::GetStageClearState(int stageIdx) const {
    if (stageIdx < 0 || stageIdx >= static_cast<int>(StageDataList.size()))
        return StageClearState::Inaccessible;
    return StageDataList[static_cast<std::size_t>(stageIdx)].ClearState();
}

// Callers must test for nullptr, since TotalnowStage can stand one past the last record.
ScrollStageItemData* StageItemManager::Record(int stageIdx) {
    if (stageIdx < 0 || stageIdx >= static_cast<int>(StageDataList.size())) return nullptr;
    return &StageDataList[static_cast<std::size_t>(stageIdx)];
}

bool StageItemManager::StageFileExists(int stageNumber) {
    return engine::Resources::Exists("Data/Stage/" + std::to_string(stageNumber));
}

void StageItemManager::LogNoStageFile(int stageIdx) {
    Debug::LogError("StartStage: stage " + std::to_string(stageIdx + 1) +
                    " cannot be loaded: it has no stage file");
}

bool StageItemManager::StartStage(int stageIdx) {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return false;
    // Checked before the game state changes, so a missing file leaves the player on the map.
    if (!StageFileExists(stageIdx + 1)) {
        LogNoStageFile(stageIdx);
        return false;
    }
    root->SetGameState(GAMESTATE::ThreeMatch);
    root->GameStart(stageIdx + 1);
    return true;
}

void StageItemManager::OnClickStageItem(const ScrollStageItemData& item) {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    // No stage follows the last one, and a flag left raised would make the check further down
    // ignore the tap.
    if (CheckLastStageItem()) root->newstageclear = false;
    const int index = item.StageIndex();
    // The cell behind a closed gate asks the gate again: stars earned since may open it.
    if (!root->newstageclear && index == TotalnowStage + 1 && GateAt(index) != nullptr &&
        GetStageClearState(TotalnowStage) == StageClearState::Completed) {
        if (GateWayChk()) {
            // With the flag down, NextStageDataUpdate opens the stage quietly and starts it at
            // once.
            playExitchk = false;
            NextStageDataUpdate();
        }
        return;
    }
    if (root->newstageclear || index > TotalnowStage) return;
    // A stage without its file stays a cell on the map; the error says which one.
    if (!StageFileExists(index + 1)) {
        LogNoStageFile(index);
        return;
    }
    SoundManager::Instance().PlayEffect("play_click", false, 1.0f);
    root->newstageclear = false;
    nowplaystage = index;
    // StageStarSetting moves on to the next stage only with this flag up, so it is raised here for
    // the newest stage and not for a replay.
    if (index == TotalnowStage) nextplaychk = true;
    root->m_specialmissionchk = false;
    root->m_specialmissionstart = false;
    StartStage(index);
}

void StageItemManager::StartCurLevelStage() {
    Debug::Log("StartCurLevelStage CurrentStage: " + std::to_string(CurrentStage));
    // After the last stage CurrentStage has no record: with 100 stages, 100 is capped to 99 and
    // the last stage is played again. Going through the tap handler applies the same checks as a
    // tap.
    if (const ScrollStageItemData* record = Record(std::min(CurrentStage, MaxStage - 1)))
        OnClickStageItem(*record);
}

// Starts whatever TotalnowStage names, without the checks of a tap, so callers advance it first.
bool StageItemManager::NextStagePlay() {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return false;
    nextplaychk = true;
    root->playquitchk = false;
    nowplaystage = TotalnowStage;
    return StartStage(TotalnowStage);
}

// Changes the record without raising it; the caller then decides whether the cell updates quietly.
void StageItemManager::CompleteRecord(int stageIdx, int stars) {
    ScrollStageItemData* record = Record(stageIdx);
    if (record == nullptr) return;
    record->SetClearState(StageClearState::Completed);
    record->SetAcquiredStar(stars);
    // The setter marks its bit even for an unchanged value, so the test spares stages without a
    // box a needless gold box update.
    if (record->HasGoldBox()) record->SetHasGoldBox(false);
}

void StageItemManager::OpenRecord(int stageIdx, bool isQuietly) {
    ScrollStageItemData* record = Record(stageIdx);
    if (record == nullptr) return;
    record->SetClearState(StageClearState::Playable);
    // StageDataSetting left the icon name empty while the stage was locked, so it is looked up
    // now.
    record->SetMissionTypeSpriteName(MissionSpriteOf(stageIdx));
    record->InvokeEvent(isQuietly);
}

// Moves both counters together and copies the result into the game data in memory; it is written
// to storage only by SaveProgress, which callers run afterwards.
void StageItemManager::AdvanceNewestStage() {
    ++CurrentStage;
    ++TotalnowStage;
    CheckLastStageItem();
    if (GameData* progress = Progress()) progress->CurrentStage = CurrentStage;
}

void StageItemManager::SaveProgress() {
    // The key is stored data, spelling included: under another one the saved value would not be
    // found.
    SecurityPlayerPrefs::SetInt("CurrenPart", CurrentPart);
    SecurityPlayerPrefs::SetInt("CurrentStage", CurrentStage);
    SecurityPlayerPrefs::Save();
}

void StageItemManager::StageStarSetting(int cnt) {
    GameManager* root = GameManager::Instance;
    // Brings the played stage's row into view first. InvokeEvent needs a bound cell; without one
    // it keeps the bits and shows nothing.
    ScrollToStage(nowplaystage, false);
    CompleteRecord(nowplaystage, cnt);
    ScrollStageItemData* record = Record(nowplaystage);
    // A replay, or a pending m_ratepopchk, ends here: the cell shows its new stars and progress
    // does not move.
    if (!nextplaychk || (root != nullptr && root->m_ratepopchk)) {
        if (record != nullptr) record->InvokeEvent(false);
        return;
    }
    // Quiet when the next stage is about to start, animated when playExitchk keeps the player on
    // the map.
    if (record != nullptr) record->InvokeEvent(!playExitchk);
    if (!GateWayChk()) {
        HoldAtGate();
        return;
    }
    NextStageDataUpdate();
}

// Gates name the stage behind them by number, so a gate with stage 21 is found for index 20. The
// pointer goes into the list and is valid only until the list changes.
const GateWay* StageItemManager::GateAt(int stageIdx) const {
    const auto found =
        std::find_if(GateWayStageList.begin(), GateWayStageList.end(),
                     [stageIdx](const GateWay& gate) { return gate.stage == stageIdx + 1; });
    return found != GateWayStageList.end() ? &*found : nullptr;
}

bool StageItemManager::NextStageOpen() {
    const int next = TotalnowStage + 1;
    const GateWay* gate = next < MaxStage ? GateAt(next) : nullptr;
    if (gate == nullptr) return true;
    // Stored even when the answer is no, so NeedStar holds the price of the gate just asked. With
    // a price of 30, 29 stars keep it closed and 30 open it.
    NeedStar = gate->needstar;
    const GameData* progress = Progress();
    return progress != nullptr && progress->MyStar >= NeedStar;
}

bool StageItemManager::GateWayChk() {
    if (NextStageOpen()) return true;
    if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(PopupIndex::GateWay);
    return false;
}

// Leaves TotalnowStage on the completed stage, which is what lets a later tap on the cell behind
// the gate ask again.
void StageItemManager::HoldAtGate() {
    if (GameManager::Instance != nullptr) GameManager::Instance->newstageclear = false;
    nextplaychk = false;
    // Opened later with gold, the next cell breaks its lock on the map.
    playExitchk = true;
    SaveProgress();
}

void StageItemManager::NextStageDataUpdate() {
    GameManager* root = GameManager::Instance;
    AdvanceNewestStage();
    const bool opened = TotalnowStage < MaxStage;
    // Quiet when playExitchk is down, or when isQuietlyExit is set; only playExitchk alone gives
    // the visible opening. It needs the advanced TotalnowStage, so the counters move first.
    if (opened) OpenRecord(TotalnowStage, !playExitchk || isQuietlyExit);
    SoundManager::Instance().PlayEffect("5m", false, 1.0f);
    if (root != nullptr) root->newstageclear = false;
    // Lowered before NextStagePlay, which raises it again for the stage it starts; lowered
    // afterwards, finishing that stage would not open the one after it.
    nextplaychk = false;
    SaveProgress();
    // After the last stage there is nothing to start.
    if (!playExitchk && opened) NextStagePlay();
    if (root != nullptr) root->playquitchk = false;
    // Reset last, because the opening and the start above both read these flags.
    playExitchk = false;
    isQuietlyExit = false;
}

// Goes from a finished stage straight into the next one. False means no new stage was started: the
// gate is closed, the last stage was just finished, or the start failed.
bool StageItemManager::DirNextStage() {
    // The map asks the gate: it shows its popup when the player is back there.
    if (!NextStageOpen()) {
        playExitchk = true;
        return false;
    }
    CompleteRecord(nowplaystage, rewardstar);
    // Taken before the counters move: with 100 stages, 98 still has a successor, while 99 advances
    // to 100, is saved and returns false.
    const bool open = TotalnowStage < MaxStage - 1;
    isLastStage = !open;
    if (ScrollStageItemData* record = Record(nowplaystage)) record->InvokeEvent(open);
    AdvanceNewestStage();
    if (GameManager::Instance != nullptr) GameManager::Instance->newstageclear = false;
    SaveProgress();
    if (!open) return false;
    // NextStagePlay starts TotalnowStage, so this opens the same stage only if nowplaystage was
    // the newest one.
    OpenRecord(nowplaystage + 1, true);
    return NextStagePlay();
}

void StageItemManager::PlayalbeStageSet(engine::GameObject* root) {
    engine::GameObject* marker = PlayableStageInstance.get();
    if (marker == nullptr) return;
    // A null root only shows the marker again where it already sits.
    if (root != nullptr) {
        marker->SetParent(root, false);
        marker->transform().SetLocalPosition({});
        PlayableStageContainer = root;
    }
    marker->SetActive(true);
}

void StageItemManager::PlayableStageRelease(const engine::GameObject* rootKey) {
    // Only the current holder can put the marker away; a recycled cell that has since lost it must
    // not hide it on its new place.
    if (!PlayableStageInstance || rootKey == nullptr || PlayableStageContainer.get() != rootKey)
        return;
    Park(PlayableStageInstance.get());
    PlayableStageContainer = nullptr;
}

void StageItemManager::BreakableStageSet(engine::GameObject* root,
                                         std::function<void()> onComplete) {
    BreakableStage* effect = BreakableStageInstance.get();
    if (effect == nullptr) {
        // Without an effect the caller's follow-up still has to run, so it is called at once.
        if (onComplete) onComplete();
        return;
    }
    effect->Init(root);
    effect->transform().SetLocalPosition({});
    effect->Run(std::move(onComplete));
}

// Keeps the drawn index, because OnClickStageBanner passes it on so that the tap opens the advert
// on show. Without sprites the name is empty and the index stays as it was.
std::string StageItemManager::GetRandomADBannerSpriteName() {
    const auto* adverts = engine::Port<MapAdvertPort>::Get();
    const std::vector<std::string> sprites =
        adverts != nullptr ? adverts->CrossPromotionSprites() : std::vector<std::string>{};
    if (sprites.empty()) return {};
    // A banner is decoration: it must not shift the gameplay draws.
    _ADBannerSpriteNameindex = engine::Random::Effects().Range(0, static_cast<int>(sprites.size()));
    Debug::Log("_ADBannerSpriteNameindex: " + std::to_string(_ADBannerSpriteNameindex));
    return sprites[static_cast<std::size_t>(_ADBannerSpriteNameindex)];
}

void StageItemManager::OnClickStageBanner() {
    if (auto* adverts = engine::Port<MapAdvertPort>::Get())
        adverts->ShowCrossPromotion(_ADBannerSpriteNameindex);
}

ScrollStageItem* StageItemManager::FindStageItemByData(const ScrollStageItemData& data) const {
    // Compares stage indexes, not addresses, and finds only stages currently bound to a cell; one
    // scrolled out of the rows gives nullptr.
    for (const engine::Ref<ScrollStageItem>& cell : TotalStageList) {
        if (cell && cell->Data != nullptr && cell->Data->StageIndex() == data.StageIndex())
            return cell.get();
    }
    return nullptr;
}
