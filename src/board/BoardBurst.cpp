// The cell's bursts: piece bursts, combination halves, takes, neighbour reactions and panel
// hits, each ending in the cell's own completion.
#include <algorithm>
#include <memory>

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "engine/core/Behaviour.h"

namespace {

constexpr float kPanelFreeTime = 0.15f;

}  // namespace

void Board::Run(engine::Routine routine) {
    if (m_Host == nullptr) return;
    std::erase_if(m_Routines, [](const engine::RoutineHandle& h) { return !h.running(); });
    m_Routines.push_back(m_Host->StartCoroutine(std::move(routine)));
}

void Board::StopRoutines() {
    if (m_Host != nullptr) {
        for (const engine::RoutineHandle& handle : m_Routines) {
            if (handle.running()) m_Host->StopCoroutine(handle);
        }
    }
    m_Routines.clear();
}

void Board::Brust(bool /*rangebrust*/, float delay, bool sound, bool comboscore) {
    if (m_Host != nullptr) {
        Run(Co_Brust(delay, sound, comboscore, StageLifetime::Current()));
        return;
    }
    if (IsNowItemBrust()) {
        m_ItemBrusting = true;
        m_ItemScoreDelay = true;
        StartItemBurst(sound, comboscore);
    } else {
        PanelBrust(nullptr);
    }
}

engine::Routine Board::Co_Brust(float delay, bool sound, bool comboscore, unsigned generation) {
    if (IsNowItemBrust()) {
        m_ItemBrusting = true;
        m_ItemScoreDelay = true;
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        StartItemBurst(sound, comboscore);
    } else {
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        PanelBrust(nullptr);
    }
}

void Board::StartItemBurst(bool sound, bool comboscore) {
    Item* item = m_Item.get();
    if (item == nullptr) {
        m_ItemBrusting = false;
        m_ItemScoreDelay = false;
        return;
    }
    item->SetBrustSound(sound);
    item->Brust(ItemBurstCompletion(item, comboscore, true));
}

std::function<void()> Board::ItemBurstCompletion(Item* item, bool comboscore, bool hitPanel) {
    auto done = std::make_shared<bool>(false);
    return [this, item, comboscore, hitPanel, done, generation = StageLifetime::Current()] {
        // A piece answers once; a late answer for a piece of an earlier stage is dropped.
        if (*done || !StageLifetime::IsCurrent(generation) || m_Item.get() != item) return;
        *done = true;
        m_BrustScore += item->GetDestoryScore(comboscore);
        m_ItemScoreDelay = false;
        if (hitPanel) PanelBrust(nullptr);
        if (m_Host != nullptr) {
            Run(Co_ItemBrustComplete(item, StageLifetime::Current()));
        } else {
            ItemBrustCompleteNow(item);
        }
    };
}

void Board::ItemBrustCompleteNow(Item* item) {
    if (item->m_BrustArround && !IsItemArountBrust()) AroundBrust();
    item->SetVisible(false);
    FinishItemBurst(item);
}

engine::Routine Board::Co_ItemBrustComplete(Item* item, unsigned generation) {
    if (item->m_BrustArround && !IsItemArountBrust()) AroundBrust();
    item->SetVisible(false);
    co_await engine::WaitForSeconds{item->ItemDestoryTime};
    if (!StageLifetime::IsCurrent(generation) || m_Item.get() != item) co_return;
    FinishItemBurst(item);
}

void Board::FinishItemBurst(Item* item) {
    const ColorType color = item->m_Color;
    item->MissionApply();
    const ItemType next = m_NextItemType;
    m_NextItemType = ItemType::None;
    // The old piece has reported already, so it goes before the replacement is made.
    ItemDestroy();
    if (next != ItemType::None) {
        GenItem(next, next == ItemType::Rainbow ? ColorType::None : color, 0, false, true, false);
        m_MatchingCheck = true;
    }
    if (m_BrustScore > 0 && MatchMgr != nullptr) MatchMgr->ScoreTextShow(m_BrustScore, this, color);
    m_BrustScore = 0;
    m_ItemBrusting = false;
    if (MatchMgr != nullptr) MatchMgr->CellBurstDone();
}

void Board::CombineBrust(ItemType combinetype) {
    if (!m_Item || m_ItemBrusting) return;
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    Item* item = m_Item.get();
    item->CombineBrust(combinetype, ItemBurstCompletion(item, false, true));
}

void Board::Take() {
    if (m_ItemBrusting || !m_Item) return;
    m_ItemBrusting = true;
    Item* item = m_Item.get();
    auto done = std::make_shared<bool>(false);
    item->Take([this, item, done, generation = StageLifetime::Current()] {
        if (*done || !StageLifetime::IsCurrent(generation) || m_Item.get() != item) return;
        *done = true;
        if (m_Host != nullptr) {
            Run(Co_TakeComplete(item, StageLifetime::Current()));
            return;
        }
        item->SetVisible(false);
        item->MissionApply();
        if (MatchMgr != nullptr) {
            MatchMgr->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
        }
        ItemDestroy();
        m_ItemBrusting = false;
    });
}

engine::Routine Board::Co_TakeComplete(Item* item, unsigned generation) {
    item->SetVisible(false);
    item->MissionApply();
    if (MatchMgr != nullptr) {
        MatchMgr->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
    }
    co_await engine::WaitForSeconds{item->ItemDestoryTime};
    if (!StageLifetime::IsCurrent(generation) || m_Item.get() != item) co_return;
    ItemDestroy();
    m_ItemBrusting = false;
}

void Board::AroundBrust() {
    List_Around.clear();
    for (Board* next : {Top(), Bottom(), Left(), Right()}) {
        if (next != nullptr) List_Around.push_back(next);
    }
    for (Board* next : List_Around) {
        if (next->IsNowItemBrust() && next->IsItemArountBrust()) {
            next->m_ItemBrusting = true;
            next->m_ItemScoreDelay = true;
            Item* item = next->m_Item.get();
            item->Brust(next->ItemBurstCompletion(item, false, false));
        } else if (next->IsPanelArountBrust()) {
            next->PanelBrust(this);
        }
    }
}

void Board::PanelBrust(Board* arroundRoot) {
    if (m_PanelBrusting || m_ListPanel.empty()) return;
    Panel* candidate = nullptr;
    for (auto it = m_ListPanel.rbegin(); it != m_ListPanel.rend(); ++it) {
        if ((*it)->m_PanelType == PanelType::Jam) continue;
        candidate = it->get();
        break;
    }
    if (candidate == nullptr || !candidate->PanelBrust || candidate->Defence <= 0) return;
    if (arroundRoot != nullptr && !candidate->ArountBrust) return;
    if (static_cast<int>(candidate->m_PanelType) > 0 && IsItemArountBrust()) return;

    m_PanelBrusting = true;
    m_PanelBrusting_Ctn += 1;
    m_PanelScoreDelay = true;
    auto done = std::make_shared<bool>(false);
    candidate->Brust(arroundRoot, [this, done, generation = StageLifetime::Current()](
                                      bool isbrust, Panel* panel) {
        if (*done || !StageLifetime::IsCurrent(generation) || panel == nullptr) return;
        *done = true;
        if (isbrust) m_BrustScore += panel->DestoryScore;
        m_PanelScoreDelay = false;
        if (!isbrust) {
            m_PanelBrusting = false;
            m_PanelBrusting_Ctn -= 1;
            return;
        }
        const bool destroy = panel->Defence <= 0;
        if (m_Host != nullptr) {
            Run(Co_PanelBrustComplete(panel, isbrust, destroy, StageLifetime::Current()));
        } else {
            PanelBrustCompleteNow(panel, destroy);
        }
    });
}

void Board::PanelBrustCompleteNow(Panel* panel, bool destroy) {
    if (destroy) panel->SetVisible(false);
    m_PanelBrusting = false;
    FinishPanelBurst(panel, destroy);
}

engine::Routine Board::Co_PanelBrustComplete(Panel* panel, bool /*isbrust*/, bool destroy,
                                             unsigned generation) {
    if (destroy) panel->SetVisible(false);
    co_await engine::WaitForSeconds{kPanelFreeTime};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    m_PanelBrusting = false;
    co_await engine::WaitForSeconds{std::max(0.0f, panel->PanelDestoryTime - kPanelFreeTime)};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    FinishPanelBurst(panel, destroy);
}

void Board::FinishPanelBurst(Panel* panel, bool destroy) {
    panel->MissionApply();
    if (destroy) PanelDestroy(panel);
    m_MatchingCheck = true;
    m_PanelBrusting_Ctn -= 1;
    if (!m_ItemBrusting && m_BrustScore > 0 && MatchMgr != nullptr) {
        MatchMgr->ScoreTextShow(m_BrustScore, this, ColorType::None);
        m_BrustScore = 0;
    }
    if (MatchMgr != nullptr) MatchMgr->CellBurstDone();
}
