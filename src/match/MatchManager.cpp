#include "match/MatchManager.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "data/DataManager.h"
#include "data/Debug.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/WaitStep.h"

namespace {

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

MatchManager::MatchManager() : m_Grid(this) {
    Instance = this;
    m_ListBoard = m_Grid.Cells();
    m_ItemMgr.LoadTemplates();
    m_PanelMgr.LoadTemplates();
    m_Steps[StepType::Wait] = std::make_unique<WaitStep>(this);
    m_Steps[StepType::Matching] = std::make_unique<MatchingStep>(this);
    m_Step = m_Steps[StepType::Wait].get();
}

MatchManager::~MatchManager() {
    if (Instance == this) Instance = nullptr;
}

bool MatchManager::StartGame(int stage) {
    std::optional<Stage> loaded = DataManager::LoadStage(stage, 0);
    if (!loaded) {
        Debug::LogError("StartGame: stage " + std::to_string(stage) + " cannot be loaded");
        return false;
    }
    m_StageIndex = stage;
    m_DataSet = 0;
    StartGame(*loaded);
    return true;
}

void MatchManager::ResetPerStageStatics() {
    Item::ResetSwapState();
    BaseStep::isItemStep = false;
    MatchingStep::MatchBrust = false;
}

void MatchManager::StartGame(const Stage& stage) {
    Debug::Log("StartGame Button Click");
    ResetPerStageStatics();
    m_CSD = stage;
    if (!m_CSD->isUseGravity || m_CSD->DropDirs.size() != Stage::CellCount) {
        m_CSD->DropDirs.clear();
        m_CSD->CreateGravity();
    }
    StepInit();
    ComboCnt = 1;
    CountineFail = 0;
    GameScore = 0;
    SpecialEffect = false;
    m_LastBursts.clear();

    m_AppearColor.clear();
    for (std::size_t i = 0; i < m_CSD->appearColor.size(); ++i) {
        if (m_CSD->appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    }

    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) GetBoard(x, y)->Init(x, y, *m_CSD);
    }
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
    PanelSetting(*m_CSD);
    PlacePieces(*m_CSD);
    m_Step = m_Steps[StepType::Wait].get();
    m_StepType = StepType::Wait;
    SetMatchState(MatchState::PrepareGame);
}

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

void MatchManager::PlacePieces(const Stage& stage) {
    for (Board* bd : m_ListBoard) {
        const auto index = static_cast<std::size_t>(bd->Index());
        const ItemType type = stage.items[index];
        if (type == ItemType::None || !bd->IsPanelItemExist()) continue;
        bd->GenItem(type, stage.colors[index], 0, false, false, false);
    }
}

void MatchManager::StepInit() {
    for (auto& [type, step] : m_Steps) step->Step_Init();
}

void MatchManager::SetMatchState(MatchState state) {
    m_MatchState = state;
    if (state == MatchState::Playing) SetStep(StepType::Matching);
}

BaseStep* MatchManager::GetStep(StepType step) const {
    auto it = m_Steps.find(step);
    return it == m_Steps.end() ? nullptr : it->second.get();
}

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

void MatchManager::CountMove() {
    if (m_CSD) m_CSD->limit_Move -= 1;
    m_ItemMgr.AdvanceSpawnPacing();
    for (const auto& apply : SwitchingApply) {
        if (apply) apply();
    }
    BaseStep::isItemStep = true;
}

SwitchResult MatchManager::Switching(Item* A, Item* B) {
    if (A == nullptr || B == nullptr || A == B || A->m_Board == nullptr || B->m_Board == nullptr) {
        Debug::LogError("Switching: two pieces on the board are needed");
        return SwitchResult::Refused;
    }
    Board* cellA = A->m_Board;
    Board* cellB = B->m_Board;
    const bool neighbours = std::abs(cellA->X - cellB->X) + std::abs(cellA->Y - cellB->Y) == 1;
    if (!neighbours || cellA->m_Item.get() != A || cellB->m_Item.get() != B) {
        Debug::LogError("Switching: the pieces are not on neighbouring cells");
        return SwitchResult::Refused;
    }
    if (!cellA->IsNowItemSwitch() || !cellB->IsNowItemSwitch()) return SwitchResult::Refused;

    const bool checkCombine_A = A->CheckCombine(B->m_ItemType);
    const bool checkCombine_B = B->CheckCombine(A->m_ItemType);
    if (checkCombine_A || checkCombine_B) {
        // The accepting piece runs the combination on its own cell, the pressed one first.
        if (checkCombine_A) {
            cellA->CombineBrust(B->m_ItemType);
        } else {
            cellB->CombineBrust(A->m_ItemType);
        }
        A->m_BrustEffect = false;
        A->m_BrustArround = false;
        CountMove();
        SetStep(StepType::Matching);
        return SwitchResult::Combined;
    }

    std::swap(cellA->m_Item, cellB->m_Item);
    const std::size_t matchesA = cellA->FindMatchesAround(2).size();
    const std::size_t matchesB = cellB->FindMatchesAround(2).size();
    if (matchesA > 0 || matchesB > 0) {
        A->m_Board = cellB;
        B->m_Board = cellA;
        cellA->m_MatchingCheck = true;
        cellB->m_MatchingCheck = true;
        CountMove();
        SetStep(StepType::Matching);
        return SwitchResult::Accepted;
    }
    std::swap(cellA->m_Item, cellB->m_Item);
    return SwitchResult::Rejected;
}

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
