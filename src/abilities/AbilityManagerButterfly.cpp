/*
 * Sends a butterfly from its start cell to a randomly picked target cell and bursts it there,
 * adding a line, cross or bomb when the piece was combined. Control runs from Ability_Butterfly
 * through Co_Ability_Butterfly and Co_Fly to Co_Land, and one shared Flight carries the state
 * between them. The target is reserved at launch and released at landing, so the Reserve calls
 * must stay paired. Target choice gathers cells into one list, first from the stage's goals and
 * then from wider fallbacks; a cell listed twice is twice as likely to be picked.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "data/enums/KindGoals.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/SpriteRenderer.h"
#include "match/MatchManager.h"

// One butterfly on its way to a target cell.
struct AbilityManager::Flight {
    Board* target = nullptr;
    // Copied from the start cell at launch, since that cell may change while the butterfly is in
    // the air.
    bool isJam = false;
    ItemType combine = ItemType::None;
    ColorType color = ColorType::None;
    // The flying copy: made by the start cell, never the cell's piece.
    std::unique_ptr<Item> bf;
    // The Flight does not delete this object; Co_Land destroys it, in the bomb case through the
    // bomb's callback.
    engine::GameObject* visual = nullptr;
    int look_factor = -1;
    engine::Vector3 from{};
    engine::Vector3 path{};
    engine::Vector3 side{};

    // The sign goes on x alone, so a look_factor of -1 mirrors the sprite without changing its
    // size.
    engine::Vector3 Scale(float v) const { return {static_cast<float>(look_factor) * v, v, v}; }
};

namespace {

// Paths no longer than this count as zero, which keeps the launch from dividing by a zero length.
constexpr float kNoDirection = 0.00001f;
// Frame times add up with rounding; a flight is over within this of its length.
constexpr float kTimeSlack = 0.0001f;

// Fast at first, slow at the end: 0.5 gives 1 - 0.125 = 0.875.
float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

// Slow at first, fast at the end: 0.5 gives 0.125.
float InCubic(float t) {
    return t * t * t;
}

// The flight's scale: a quick shrink from the launch size, then down to rest size.
float ScaleAt(float t) {
    // Both halves give kFlightPeakScale at half time, so the size does not jump where they meet.
    // The second half ends at exactly 1.
    const float half = AbilityManager::kFlightTime * 0.5f;
    if (t < half) {
        return AbilityManager::kFlightStartScale +
               (AbilityManager::kFlightPeakScale - AbilityManager::kFlightStartScale) *
                   OutCubic(t / half);
    }
    const float k = std::min((t - half) / half, 1.0f);
    return AbilityManager::kFlightPeakScale +
           (1.0f - AbilityManager::kFlightPeakScale) * InCubic(k);
}

// The sideways swing: out to one side, across to the other and back onto the path.
float WobbleAt(float t) {
    // At t = 0.25 the swing is w, at 0.5 it is w - 2w * 0.5 = 0, at 0.75 it is -w and at 1 it is
    // 0. Neighbouring pieces agree at their borders, so the butterfly never jumps sideways.
    const float w = AbilityManager::kWobble;
    if (t <= 0.25f) return w * (t / 0.25f);
    if (t <= 0.75f) return w - 2.0f * w * ((t - 0.25f) / 0.5f);
    return -w + w * std::min((t - 0.75f) / 0.25f, 1.0f);
}

bool IsFoodKind(MissionKind kind) {
    // Depends on enum order: the food goals must stay one unbroken run from StrawberryCake to
    // Hamburger.
    const int value = static_cast<int>(kind);
    return value >= static_cast<int>(MissionKind::StrawberryCake) &&
           value <= static_cast<int>(MissionKind::Hamburger);
}

bool IsFoodPiece(const Item& item) {
    const int value = static_cast<int>(item.m_ItemType);
    return value >= static_cast<int>(ItemType::Misson_Food1) &&
           value <= static_cast<int>(ItemType::Misson_Food6);
}

bool IsFree(const Board& bd) {
    return !bd.m_ItemBrusting && !bd.m_PanelBrusting;
}

bool PieceIs(const Board& bd, ItemType type) {
    // The order matters: m_Item is read only after IsNowItemBrust has said yes.
    return bd.IsNowItemBrust() && bd.m_Item->m_ItemType == type;
}

Panel* CakePanelOf(const Board& bd) {
    for (PanelType type :
         {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D}) {
        if (Panel* panel = bd.GetPanel(type)) return panel;
    }
    return nullptr;
}

// A panel that blocks jam unless it reacts to bursts with some strength left.
bool FirstPanelTakesJam(const Board& bd, bool inclusiveOne) {
    // Only the front panel decides; a cell without panels takes jam.
    if (bd.m_ListPanel.empty()) return true;
    const Panel& first = *bd.m_ListPanel.front();
    return first.PanelBrust && (inclusiveOne ? first.Defence >= 1 : first.Defence > 0);
}

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    if (bd != nullptr) StartCoroutine(Co_Ability_Butterfly(bd, color, combine));
}

engine::Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    // Chosen before anything is made, so a launch without a target leaves no picture, sound or
    // reservation behind.
    Board* target = GetFlyTargetBoard(bd->m_IsJamBoard);
    if (target == nullptr) co_return;

    // Shared because Co_Fly runs on after this routine ends, and a bomb's callback may hold the
    // flight longer still.
    auto flight = std::make_shared<Flight>();
    flight->target = target;
    flight->combine = combine;
    flight->color = color;
    flight->bf = bd->CreateItem(ItemType::Butterfly, color);
    flight->visual = engine::GameObject::Create("ButterFly", &gameObject());
    auto* sprite = flight->visual->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("ButterFly");
    sprite->SetColor(EffectManager::GetColor(color).ToColor());
    if (m_EffectMgr != nullptr) m_EffectMgr->ButterflyEffect(flight->visual, color);
    PlaySound("butterfly_ready");

    Reserve(target, true);
    flight->isJam = bd->m_IsJamBoard;

    // Drawn one unit in front of the board for the whole flight.
    flight->from = bd->GetBoardPos() - engine::Vector3{0, 0, 1};
    const engine::Vector3 to = target->GetBoardPos() - engine::Vector3{0, 0, 1};
    flight->path = to - flight->from;
    const float length = flight->path.magnitude();
    // A flight onto its own cell has no direction; it neither turns nor swings.
    const engine::Vector3 dir = length > kNoDirection ? flight->path / length : engine::Vector3{};
    // Leftward flights keep the sprite as drawn; rightward and straight vertical ones mirror it.
    flight->look_factor = dir.x < 0 ? 1 : -1;
    // The direction turned by a quarter: flying along (1, 0) swings along (0, 1).
    flight->side = engine::Vector3{-dir.y, dir.x, 0}.normalized();

    flight->visual->transform().SetPosition(flight->from);
    flight->visual->transform().SetLocalScale(flight->Scale(kFlightStartScale));
    StartCoroutine(Co_Fly(flight));
    co_await engine::NextFrame{};
}

engine::Routine AbilityManager::Co_Fly(std::shared_ptr<Flight> flight) {
    float t = 0.0f;
    while (t < kFlightTime - kTimeSlack) {
        co_await engine::NextFrame{};
        // Clamped to the flight time, so a long last frame cannot carry the butterfly past its
        // target.
        t = std::min(t + engine::Time::deltaTime(), kFlightTime);
        const float along = t / kFlightTime;
        // The position is worked out from the start point each frame instead of being added up, so
        // rounding errors do not pile up along the path.
        flight->visual->transform().SetPosition(flight->from + flight->path * along +
                                                flight->side * WobbleAt(t));
        flight->visual->transform().SetLocalScale(flight->Scale(ScaleAt(t)));
    }
    co_await Co_Land(std::move(flight));
}

engine::Routine AbilityManager::Co_Land(std::shared_ptr<Flight> flight) {
    Board* target = flight->target;
    // Gives back the launch reservation before the landing bursts run on the same cell.
    Reserve(target, false);
    if (flight->isJam && m_Host != nullptr) m_Host->JamPanelCreate(*target);
    switch (flight->combine) {
        case ItemType::Line_X:
            LandingBurst(target);
            Ability_LineX(target, flight->color);
            break;
        case ItemType::Line_Y:
            LandingBurst(target);
            Ability_LineY(target, flight->color);
            break;
        case ItemType::Line_C:
            LandingBurst(target);
            Ability_Cross(target, flight->color);
            break;
        case ItemType::Bomb: {
            // The bomb goes off later, so the cell is reserved again until its callback runs.
            Reserve(target, true);
            Item* bomb = flight->bf.get();
            // The flying copy stands in as the bomb's piece. The callback captures the flight,
            // which keeps that copy alive for as long as the bomb holds the callback.
            Ability_Bomb(target, bomb, 1, [this, flight] {
                Reserve(flight->target, false);
                LandingBurst(flight->target);
                engine::GameObject::Destroy(flight->visual);
            });
            // Leaves early because the callback destroys the picture; falling through would remove
            // it before the bomb has gone off.
            co_return;
        }
        default:
            LandingBurst(target);
            break;
    }
    engine::GameObject::Destroy(flight->visual);
    co_return;
}

// Target choice.

Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
    // Static so that the reference below stays valid when there is no host.
    static const std::vector<MissionInfo> kNoGoals;
    const std::vector<MissionInfo>& goals = m_Host != nullptr ? m_Host->List_MsInfo_PC() : kNoGoals;
    auto has = [&goals](auto pred) { return std::any_of(goals.begin(), goals.end(), pred); };

    std::vector<Board*> list;
    // Only the first matching branch is tried, so the order is the priority. The jam branch
    // depends on the start cell, not on the goal list.
    if (has([](const MissionInfo& g) { return g.kind == MissionKind::Stele; })) {
        GetMissionTargetBoards(MissionKind::Stele, list);
    } else if (has([](const MissionInfo& g) {
                   return g.kind == MissionKind::Wafer && g.count > 0;
               })) {
        GetMissionTargetBoards(MissionKind::Wafer, list);
    } else if (isJam) {
        GetMissionTargetBoards(MissionKind::Jam, list);
    } else if (has([](const MissionInfo& g) { return IsFoodKind(g.kind) && g.count > 0; })) {
        GetMissionTargetBoards(MissionKind::StrawberryCake, list);
    }

    // Reached when no branch applied or its cells gave nothing. Here the cells of all other
    // unfinished goals are pooled, so a goal with more cells is hit more often.
    if (list.empty()) {
        for (const MissionInfo& goal : goals) {
            if (goal.count <= 0 || goal.kind == MissionKind::Stele ||
                goal.kind == MissionKind::Wafer || goal.kind == MissionKind::Jam ||
                IsFoodKind(goal.kind))
                continue;
            GetMissionTargetBoards(goal.kind, list);
        }
    }
    // Keys are tried next only if the stage has no Bottle goal; an unfinished one was already
    // searched for keys in the loop above.
    if (list.empty() && !has([](const MissionInfo& g) { return g.kind == MissionKind::Bottle; }))
        GetMissionTargetBoards(MissionKind::Bottle, list);
    if (list.empty()) CandidatesFallback(list);
    if (list.empty()) return nullptr;
    // The index stays inside the list only because Range leaves out its upper bound.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void AbilityManager::CandidatesFallback(std::vector<Board*>& list) {
    if (m_MatchMgr == nullptr) return;
    for (Board* bd : m_MatchMgr->m_ListBoard) {
        if (bd->m_ItemBrusting || !bd->IsNowPanelBrustDestroy()) continue;
        if (bd->m_IsCakeBoard) {
            // A cake counts once, through its head.
            if (CakeHead(bd) == bd) GetRemainCakeBoard(bd, list);
            continue;
        }
        list.push_back(bd);
    }
    // Pieces are considered only when no panel could be broken, so the two passes never mix.
    if (!list.empty()) return;
    for (Board* bd : m_MatchMgr->m_ListBoard) {
        if (bd->IsNowItemBrust()) list.push_back(bd);
    }
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list) {
    if (m_MatchMgr == nullptr) return;
    const int kind = static_cast<int>(mskind);
    const bool pvp = m_Host != nullptr && m_Host->IsPlayingPVP();
    for (Board* bd : m_MatchMgr->m_ListBoard) {
        bool take = false;
        switch (mskind) {
            case MissionKind::Red:
            case MissionKind::Yellow:
            case MissionKind::Green:
            case MissionKind::Blue:
            case MissionKind::Purple:
            case MissionKind::Orange:
                // Colour goals and piece colours are compared by number, so the two enums must
                // keep the same values for these six.
                take =
                    PieceIs(*bd, ItemType::Normal) && static_cast<int>(bd->m_Item->m_Color) == kind;
                break;
            // The key opens the bottle: the goal is reached through the key pieces.
            case MissionKind::Bottle:
                take = PieceIs(*bd, ItemType::Key);
                break;
            case MissionKind::Jam:
                // Cells that already carry jam are left out. In PVP the front panel is not
                // checked.
                take = IsFree(*bd) && !bd->IsPanelNeverMission() && !bd->m_IsJamBoard &&
                       (pvp || FirstPanelTakesJam(*bd, true));
                break;
            case MissionKind::EnemyJam:
                take = IsFree(*bd) && !bd->IsPanelNeverMission() &&
                       bd->GetPanel(PanelType::EnemyJam) == nullptr &&
                       FirstPanelTakesJam(*bd, false);
                break;
            case MissionKind::StrawberryCake:
            case MissionKind::ChocolatePiece:
            case MissionKind::MintCake:
            case MissionKind::Parfait:
            case MissionKind::WhiteCake:
            case MissionKind::Hamburger:
                // Targets are the cells that DropReference gives for a food piece, not the food's
                // own cell. They are added directly and take stays false. Two foods sharing such a
                // cell list it twice.
                if (bd->IsItemExist() && IsFoodPiece(*bd->m_Item)) {
                    for (Board* next : bd->DropReference()) {
                        if (!next->IsNowBoardBrust()) continue;
                        if (next->m_IsCakeBoard) {
                            if (Board* head = CakeHead(next)) GetRemainCakeBoard(head, list);
                        } else {
                            list.push_back(next);
                        }
                    }
                }
                break;
            default:
                // A goal kind is looked up as a piece first and as a panel only if no piece
                // matches; a kind with neither adds nothing.
                if (const std::optional<ItemType> piece = KindGoals::ItemOf(mskind)) {
                    take = PieceIs(*bd, *piece);
                } else if (const std::optional<PanelType> panel = KindGoals::PanelOf(mskind)) {
                    take = IsFree(*bd) && bd->GetPanel(*panel) != nullptr;
                    // A wafer only where the floor breaks now, a stele only while covered.
                    if (mskind == MissionKind::Wafer) take = take && bd->IsNowPanelBrustDestroy();
                    if (mskind == MissionKind::Stele)
                        take = take && bd->GetPanel(PanelType::Stele_Hide) != nullptr;
                }
                break;
        }
        if (take) list.push_back(bd);
    }
}

Board* AbilityManager::CakeHead(Board* bd) {
    const Panel* cake = CakePanelOf(*bd);
    if (cake == nullptr) return nullptr;
    // Cake_A is the top left quarter and acts as the head; the others step back to it. Cake_D,
    // below and to the right of the head, goes to TopLeft.
    switch (cake->m_PanelType) {
        case PanelType::Cake_A:
            return bd;
        case PanelType::Cake_B:
            return bd->Left();
        case PanelType::Cake_C:
            return bd->Top();
        case PanelType::Cake_D:
            return bd->TopLeft();
        default:
            return nullptr;
    }
}

void AbilityManager::GetRemainCakeBoard(Board* head, std::vector<Board*>& list) {
    if (head == nullptr) return;
    for (Board* part : {head, head->Right(), head->Bottom(), head->BottomRight()}) {
        if (part == nullptr) continue;
        const Panel* cake = CakePanelOf(*part);
        // Quarters whose Defence is -1 are skipped, as are cells where no cake panel is left.
        if (cake != nullptr && cake->Defence != -1) list.push_back(part);
    }
}
