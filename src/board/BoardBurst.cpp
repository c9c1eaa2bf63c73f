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

// Seconds after a panel's burst answer before the cell accepts another panel hit. The rest of the
// panel's destroy time is waited out afterwards.
constexpr float kPanelFreeTime = 0.15f;
// A burst mystery piece stays in sight this long before it turns into its outcome.
constexpr float kMysteryShowTime = 0.2f;

}  // namespace

// Finished handles are dropped on each call, so the list does not grow over a long stage. Without
// a host the routine never starts and the returned handle is empty.
engine::RoutineHandle Board::Run(engine::Routine routine) {
    if (m_Host == nullptr) return {};
    std::erase_if(m_Routines, [](const engine::RoutineHandle& h) { return !h.running(); });
    m_Routines.push_back(m_Host->StartCoroutine(std::move(routine)));
    return m_Routines.back();
}

bool Board::RunOnHost(engine::Routine routine) {
    if (m_Host == nullptr) return false;
    Run(std::move(routine));
    return true;
}

void Board::StopRoutines() {
    if (m_Host != nullptr) {
        for (const engine::RoutineHandle& handle : m_Routines) {
            if (handle.running()) m_Host->StopCoroutine(handle);
        }
    }
    m_Routines.clear();
}

// With a host the choice between piece and panel is made inside the coroutine. Without one the
// delay is ignored and the same steps run before this call returns.
void Board::Brust(bool /*rangebrust*/, float delay, bool sound, bool comboscore) {
    if (m_Host != nullptr) {
        Run(Co_Brust(delay, sound, comboscore, StageLifetime::Current()));
        return;
    }
    if (IsNowItemBrust()) {
        MarkItemBurst();
        StartItemBurst(sound, comboscore);
    } else {
        PanelBrust(nullptr);
    }
    ReportItemBurst();
}

engine::Routine Board::Co_Brust(float delay, bool sound, bool comboscore, unsigned generation) {
    if (IsNowItemBrust()) {
        // Marked before the wait, so the cell counts as busy during the delay and Take or a
        // combination leaves the piece alone.
        MarkItemBurst();
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        StartItemBurst(sound, comboscore);
    } else {
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        PanelBrust(nullptr);
    }
    ReportItemBurst();
}

// The delay flag goes up before the score display starts, because Co_ShowScore stops waiting as
// soon as it finds both delay flags down.
void Board::MarkItemBurst() {
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, ItemColor());
}

void Board::ReportItemBurst() {
    // Combination halves are reported by the combination itself.
    if (m_Item && m_Item->m_Conbinetype == ItemType::None && MatchMgr != nullptr) {
        MatchMgr->SendItemBurst(*this, m_BrustScore);
    }
}

void Board::StartItemBurst(bool sound, bool comboscore) {
    Item* item = m_Item.get();
    // The piece can be gone once the delay is over. Both flags must then fall, or the cell would
    // stay busy and its score display would wait forever.
    if (item == nullptr) {
        m_ItemBrusting = false;
        m_ItemScoreDelay = false;
        return;
    }
    item->SetBrustSound(sound);
    item->Brust(ItemBurstCompletion(item, comboscore, true));
}

// `hitPanel` passes the burst on to the cell's own top panel. Direct bursts and combinations set
// it, neighbour reactions do not.
std::function<void()> Board::ItemBurstCompletion(Item* item, bool comboscore, bool hitPanel) {
    // Shared, so that every copy of the returned function sees the same answered state.
    auto done = std::make_shared<bool>(false);
    return [this, item, comboscore, hitPanel, done, generation = StageLifetime::Current()] {
        // A piece answers once; a late answer for a piece of an earlier stage is dropped.
        if (*done || !StageLifetime::IsCurrent(generation)) return;
        *done = true;
        // Another piece took the cell meanwhile: the take ends without touching it.
        if (m_Item.get() != item) {
            m_ItemBrusting = false;
            return;
        }
        // The points go in before the delay flag falls, and a panel hit started here raises its
        // own flag in the same call. A piece worth 60 over a panel worth 40 therefore shows as
        // 100, not as two numbers.
        m_BrustScore += item->GetDestoryScore(comboscore);
        m_ItemScoreDelay = false;
        if (hitPanel) PanelBrust(nullptr);
        if (m_Host != nullptr) {
            Run(Co_ItemBrustComplete(item, StageLifetime::Current()));
        } else {
            ShowScoreWhenDone();
            ItemBrustCompleteNow(item);
        }
    };
}

// A mystery piece whose next type is already set takes the ordinary replacement path instead.
bool Board::TurnsIntoOutcome(const Item* item) const {
    return item->m_ItemType == ItemType::Mystery && m_NextItemType == ItemType::None;
}

// Same order as Co_ItemBrustComplete without the waits. A piece that itself reacts to neighbours
// does not set off its own neighbours, so such reactions do not chain.
void Board::ItemBrustCompleteNow(Item* item) {
    if (item->m_BrustArround && !IsItemArountBrust()) AroundBrust();
    if (TurnsIntoOutcome(item)) {
        MysteryChange(item->m_Color);
        m_MatchingCheck = true;
    } else {
        item->SetVisible(false);
        ReplaceBurstItem(item);
    }
    EndItemBurst();
}

engine::Routine Board::Co_ItemBrustComplete(Item* item, unsigned generation) {
    if (item->m_BrustArround && !IsItemArountBrust()) AroundBrust();
    if (TurnsIntoOutcome(item)) {
        co_await engine::WaitForSeconds{kMysteryShowTime};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        // Another piece took the cell meanwhile: the burst ends without touching it.
        if (m_Item.get() == item) {
            MysteryChange(item->m_Color);
            m_MatchingCheck = true;
        }
    } else {
        item->SetVisible(false);
        const float wait = item->ItemDestoryTime;
        co_await engine::WaitForSeconds{wait};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        // The address is compared before the piece is used again, since it may have been destroyed
        // during the wait. EndItemBurst runs either way, so the cell is released and the manager
        // hears of the end.
        if (m_Item.get() == item) ReplaceBurstItem(item);
    }
    EndItemBurst();
}

// Colour and next type are copied first because ItemDestroy ends the piece's life. Clearing
// m_NextItemType makes a prepared replacement apply only once. The replacement inherits the burst
// piece's colour, except a Rainbow, which gets None.
void Board::ReplaceBurstItem(Item* item) {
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
}

void Board::EndItemBurst() {
    // Cleared before the manager is told, so that IsBusy no longer counts this burst if the
    // manager asks.
    m_ItemBrusting = false;
    if (MatchMgr != nullptr) MatchMgr->CellBurstDone();
}

void Board::CombineBrust(ItemType combinetype) {
    if (m_Host != nullptr) {
        Run(Co_CombineBrust(combinetype));
    } else {
        StartCombineBurst(combinetype);
    }
}

engine::Routine Board::Co_CombineBrust(ItemType combinetype) {
    StartCombineBurst(combinetype);
    co_return;
}

void Board::StartCombineBurst(ItemType combinetype) {
    // An empty cell or one already bursting ignores the call, so a piece is not given a second
    // completion.
    if (!m_Item || m_ItemBrusting) return;
    MarkItemBurst();
    Item* item = m_Item.get();
    item->CombineBrust(combinetype, ItemBurstCompletion(item, false, true));
}

// A take bypasses the burst bookkeeping: it hits no panel, stirs no neighbours, leaves
// m_BrustScore alone and does not call CellBurstDone.
void Board::Take() {
    if (m_ItemBrusting || !m_Item) return;
    m_ItemBrusting = true;
    Item* item = m_Item.get();
    auto done = std::make_shared<bool>(false);
    item->Take([this, item, done, generation = StageLifetime::Current()] {
        if (*done || !StageLifetime::IsCurrent(generation)) return;
        *done = true;
        // Another piece took the cell meanwhile: the take ends without touching it.
        if (m_Item.get() != item) {
            m_ItemBrusting = false;
            return;
        }
        if (m_Host != nullptr) {
            Run(Co_TakeComplete(item, StageLifetime::Current()));
            return;
        }
        TakeAway(item);
        ItemDestroy();
        m_ItemBrusting = false;
    });
}

void Board::TakeAway(Item* item) {
    item->SetVisible(false);
    item->MissionApply();
    if (MatchMgr != nullptr) {
        MatchMgr->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
    }
}

// Mission and score count at once, while the hidden piece keeps the cell occupied until its
// destroy time has passed.
engine::Routine Board::Co_TakeComplete(Item* item, unsigned generation) {
    TakeAway(item);
    co_await engine::WaitForSeconds{item->ItemDestoryTime};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    if (m_Item.get() == item) ItemDestroy();
    m_ItemBrusting = false;
}

void Board::AroundBrust() {
    List_Around.clear();
    for (Board* next : {Top(), Bottom(), Left(), Right()}) {
        if (next != nullptr) List_Around.push_back(next);
    }
    for (Board* next : List_Around) {
        // The piece answers first and the panel only when the piece cannot, so one neighbouring
        // burst does not hit both.
        if (next->IsNowItemBrust() && next->IsItemArountBrust()) {
            next->MarkItemBurst();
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
    // Searches from the top and skips jam. Only the first other panel is considered: if it cannot
    // be hit, the panels below it stay untouched.
    for (auto it = m_ListPanel.rbegin(); it != m_ListPanel.rend(); ++it) {
        if ((*it)->m_PanelType == PanelType::Jam) continue;
        candidate = it->get();
        break;
    }
    if (candidate == nullptr || !candidate->PanelBrust || candidate->Defence <= 0) return;
    if (arroundRoot != nullptr && !candidate->ArountBrust) return;
    if (static_cast<int>(candidate->m_PanelType) > 0 && IsItemArountBrust()) return;

    // The flag blocks further hits for a short time, while the counter keeps the cell busy until
    // each hit has ended. With a destroy time of 0.5 s, a second hit at 0.2 s is accepted and the
    // counter reaches 2.
    m_PanelBrusting = true;
    m_PanelBrusting_Ctn += 1;
    m_PanelScoreDelay = true;
    ShowSore_Init(this, ColorType::None);
    auto done = std::make_shared<bool>(false);
    candidate->Brust(arroundRoot, [this, done, generation = StageLifetime::Current()](
                                      bool isbrust, Panel* panel) {
        if (*done || !StageLifetime::IsCurrent(generation) || panel == nullptr) return;
        *done = true;
        if (isbrust) m_BrustScore += panel->DestoryScore;
        m_PanelScoreDelay = false;
        if (m_Host == nullptr) ShowScoreWhenDone();
        // The panel did not burst, so the hit ends here with no points, mission or report to the
        // manager.
        if (!isbrust) {
            m_PanelBrusting = false;
            m_PanelBrusting_Ctn -= 1;
            return;
        }
        // Fixed now and passed by value, so a later hit during the waits cannot change this one's
        // outcome. A panel left with Defence 1 stays, one at 0 goes.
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
    // Held over the waits: a cake blast may take the panel off the cell meanwhile.
    const std::shared_ptr<Panel> keep = ListedPanel(panel);
    if (destroy) panel->SetVisible(false);
    co_await engine::WaitForSeconds{kPanelFreeTime};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    m_PanelBrusting = false;
    // A destroy time of 0.5 s leaves 0.35 s to wait here. One of 0.1 s is clamped to 0 instead of
    // going negative.
    co_await engine::WaitForSeconds{std::max(0.0f, panel->PanelDestoryTime - kPanelFreeTime)};
    if (!StageLifetime::IsCurrent(generation)) co_return;
    // An empty `keep` means the panel was not listed when the wait began, and then the ordinary
    // ending still runs.
    if (keep != nullptr && ListedPanel(panel) == nullptr) {
        FinishTakenPanelBurst();
    } else {
        FinishPanelBurst(panel, destroy);
    }
}

// The mission is applied first, while the cell still holds the panel.
void Board::FinishPanelBurst(Panel* panel, bool destroy) {
    panel->MissionApply();
    if (destroy) PanelDestroy(panel);
    FinishTakenPanelBurst();
}

void Board::FinishTakenPanelBurst() {
    m_MatchingCheck = true;
    m_PanelBrusting_Ctn -= 1;
    if (MatchMgr != nullptr) MatchMgr->CellBurstDone();
}

// Returns a share of ownership, so a caller can keep the panel alive after it leaves the list.
std::shared_ptr<Panel> Board::ListedPanel(const Panel* panel) const {
    const auto found = std::find_if(m_ListPanel.begin(), m_ListPanel.end(),
                                    [panel](const auto& listed) { return listed.get() == panel; });
    return found != m_ListPanel.end() ? *found : nullptr;
}

// The first caller fixes the cell and colour. A panel hit that joins a piece burst keeps the
// piece's colour.
void Board::ShowSore_Init(Board* db, ColorType Color) {
    if (ScoreShowing) return;
    ScoreShowing = true;
    m_ScoreBoard = db;
    m_ScoreColor = Color;
    if (m_Host != nullptr) Run(Co_ShowScore(db, Color, StageLifetime::Current()));
}

// Looks at the flags once per frame, and shows at once when neither is up.
engine::Routine Board::Co_ShowScore(Board* db, ColorType Color, unsigned generation) {
    while (m_ItemScoreDelay || m_PanelScoreDelay) {
        co_await engine::NextFrame{};
        if (!StageLifetime::IsCurrent(generation)) co_return;
    }
    ShowScore(db, Color);
}

// Called as each part finishes. Only the call that finds both flags down shows the number.
void Board::ShowScoreWhenDone() {
    if (ScoreShowing && !m_ItemScoreDelay && !m_PanelScoreDelay)
        ShowScore(m_ScoreBoard, m_ScoreColor);
}

void Board::ShowScore(Board* db, ColorType Color) {
    // Every point of a piece burst and the panel hits that ran meanwhile show as one number.
    if (m_BrustScore > 0 && MatchMgr != nullptr) MatchMgr->ScoreTextShow(m_BrustScore, db, Color);
    // Reset even when nothing was shown, so the next burst counts from 0.
    m_BrustScore = 0;
    ScoreShowing = false;
}
