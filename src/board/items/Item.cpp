/*
 * Gives pieces their default behaviour on a cell. Template values are copied in first, then Init
 * binds the piece to its cell and settles its colour and sprite; a later burst or combine either
 * runs the completion or hands it to the ability runner. Colour draws read the stage's colours
 * through the cell's match context. The touch handlers share static swap state, so one gesture can
 * span several pieces: a press records the first piece, entering a neighbour may request a swap,
 * and the release closes the gesture.
 */
#include "board/items/Item.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/IMatchContext.h"
#include "board/PlayerInputManager.h"
#include "board/items/ItemObj.h"
#include "board/items/JellyMon.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IMissionSink.h"
#include "data/Debug.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"

namespace {

const std::vector<ColorType>& NoColors() {
    // Static because callers keep a reference to the list; a local one would be gone on return.
    static const std::vector<ColorType> none;
    return none;
}

const std::vector<ColorType>& AppearColors(const Board* board) {
    if (board == nullptr || board->MatchMgr == nullptr) return NoColors();
    return board->MatchMgr->AppearColor();
}

int CrazyProb(const Board* board) {
    // Without a match context the chance is 0, which also turns off the special handling of the
    // last colour in the draws below.
    if (board == nullptr || board->MatchMgr == nullptr) return 0;
    return board->MatchMgr->CrazyColorProb();
}

}  // namespace

void Item::ResetSwapState() {
    Swap_A = nullptr;
    Swap_B = nullptr;
    SwitchingTouch = false;
    SwitchStart = false;
}

void Item::ApplyTemplate(const ItemObj& obj) {
    List_KindSprite = obj.sprites;
    CreateScore = obj.createScore;
    DestoryScore = obj.destoryScore;
    Match = obj.match;
    Switch = obj.switchable;
    Drop = obj.drop;
    m_Brust = obj.brust;
    ArountBrust = obj.arountBrust;
    HaveNextItem = obj.haveNextItem;
}

int Item::GetDestoryScore(bool /*combo*/) {
    return DestoryScore;
}

void Item::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    // A template must already be applied when a colour is given, since SetSprite checks the index
    // against List_KindSprite.
    SetVisible(true);
    m_Board = board;
    // Without a board the piece keeps the position it had.
    if (board != nullptr) m_Position = board->GetBoardPos();
    m_Scale = 1.0f;
    m_BrustEffect = true;
    m_BrustScore = true;
    m_BrustArround = true;
    m_BrustSound = true;
    m_ItemType = type;
    m_Value = val;
    m_Conbinetype = ItemType::None;
    m_CombineType = ItemType::None;
    m_WarpPassCount = 0;
    ItemDestoryTime = 0.25f;
    if (color == ColorType::Rnd) {
        SetColorRandom();
    } else {
        m_Color = color;
        // Colour values start at 1 for sprites, so a colour of value 3 shows sprite 2. None leaves
        // the sprite index as it was.
        if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
    }
}

bool Item::IsSpecialKind(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow:
        case ItemType::Butterfly:
        case ItemType::BonusCross:
        case ItemType::BonusBomb:
            return true;
        default:
            return false;
    }
}

void Item::Brust(ItemAction Complete) {
    // The runner is looked up only for a special kind on a board. In the other cases, or with no
    // runner registered, the burst completes at once.
    IAbilityRunner* runner = m_Board != nullptr && IsSpecialKind(m_ItemType)
                                 ? engine::Port<IAbilityRunner>::Get()
                                 : nullptr;
    if (runner != nullptr) {
        runner->RunAbility(*m_Board, *this, std::move(Complete));
        // The completion has been moved to the runner, so falling through would touch a moved-from
        // action.
        return;
    }
    if (Complete) Complete();
}

void Item::Take(ItemAction Complete) {
    if (Complete) Complete();
}

bool Item::CheckCombine(ItemType /*combinetype*/) {
    return false;
}

void Item::CombineBrust(ItemType combinetype, ItemAction Complete) {
    // A None partner clears m_Conbinetype but leaves m_CombineType at the last real kind.
    if (combinetype != ItemType::None) m_CombineType = combinetype;
    m_Conbinetype = combinetype;
    IAbilityRunner* runner = m_Board != nullptr && IsSpecialKind(m_ItemType)
                                 ? engine::Port<IAbilityRunner>::Get()
                                 : nullptr;
    if (runner != nullptr) {
        runner->RunCombine(*m_Board, *this, combinetype, std::move(Complete));
        return;
    }
    if (Complete) Complete();
}

void Item::MissionApply() {
    if (IMissionSink* sink = engine::Port<IMissionSink>::Get()) sink->MissionApply(*this);
}

// Only hides the piece; the object itself stays until its owner releases it.
void Item::Destroy() {
    SetVisible(false);
}

void Item::SetSprite(int index) {
    // A bad index is logged and the previous sprite stays. With an empty sprite list this happens
    // for any index.
    if (index < 0 || index >= static_cast<int>(List_KindSprite.size())) {
        Debug::LogError(std::string("이미지 갯수를 넘어가는 세팅 : ") +
                        std::string(EnumTable::NameOf(m_ItemType).value_or("?")));
        return;
    }
    m_SpriteIndex = index;
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    const std::vector<ColorType>& colors = AppearColors(m_Board);
    if (colors.empty()) {
        // A stage without appearing colours cannot pick one; RED keeps the piece playable.
        Debug::LogError("GetColorRandom: the stage has no appearing colour");
        return ColorType::RED;
    }
    // With a chance of 1 or more, the last entry of the list is the crazy colour and is held back
    // unless a roll admits it. For five colours and a chance of 3, rolls 0 to 2 out of 0 to 9 draw
    // from all five, and the other rolls draw from the first four. An admitted crazy colour is
    // still only one of the five candidates, so it comes up in about 6 of 100 draws.
    const int prob = CrazyProb(m_Board);
    auto count = static_cast<int>(colors.size());
    if (prob >= 1) {
        const bool crazy = includecrazycolor && engine::Random::Range(0, 10) < prob;
        if (!crazy) count -= 1;
    }
    // Range answers its lower end for an empty range: the first entry.
    return colors[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
    const std::vector<ColorType>& colors = AppearColors(m_Board);
    // Colours the draw can ever give; without one that differs the re-roll would never end.
    std::vector<ColorType> reachable = colors;
    // Mirrors the rule in GetColorRandom and must change with it. A single-entry list is left
    // whole because that draw still returns its first entry.
    if (CrazyProb(m_Board) >= 1 && !includecrazycolor && reachable.size() > 1) {
        reachable.pop_back();
    }
    if (reachable.empty()) reachable.push_back(ColorType::RED);
    const bool canDiffer = std::any_of(reachable.begin(), reachable.end(),
                                       [this](ColorType c) { return c != m_Color; });
    if (!canDiffer) {
        Debug::LogError("GetColorRandomOther: no other colour can be drawn");
        return m_Color;
    }
    // Repeats the full draw instead of picking from the reachable list, so the crazy colour keeps
    // its own odds.
    ColorType color = GetColorRandom(includecrazycolor);
    while (color == m_Color) color = GetColorRandom(includecrazycolor);
    return color;
}

void Item::SetColorRandom() {
    SetColor(GetColorRandom(true));
}

void Item::SetColorRandomOther() {
    SetColor(GetColorRandomOther(true));
}

int Item::ComboCount() const {
    // Counts as a combo of 1 when there is no match context to ask.
    if (m_Board == nullptr || m_Board->MatchMgr == nullptr) return 1;
    return m_Board->MatchMgr->ComboCount();
}

namespace {

bool TouchOpen(const Board* board) {
    return board != nullptr && board->MatchMgr != nullptr && board->MatchMgr->TouchOpen();
}

}  // namespace

void Item::OnPress() {
    // This guard also proves that the board and its match context exist, so the lines below use
    // them unchecked.
    if (!TouchOpen(m_Board)) return;
    PlayerInputManager::SendClickEvent();
    const TouchState mode = m_Board->MatchMgr->TouchMode();
    if (mode == TouchState::Switching) {
        // Remembers the piece and arms the swap; nothing moves until the pointer enters a
        // neighbour.
        Swap_A = this;
        SwitchingTouch = false;
        SwitchStart = true;
    } else if (mode == TouchState::CashItemUse) {
        m_Board->MatchMgr->CashItemUse(*m_Board);
    } else if (mode == TouchState::JellyMonDrop) {
        Swap_A = this;
        SwitchingTouch = false;
    } else if (mode == TouchState::FeverBoom) {
        m_Board->MatchMgr->SelectFeverBoomTarget(*m_Board);
    }
}

void Item::OnEnter() {
    if (!TouchOpen(m_Board) || !m_Board->MatchMgr->SwipeAllowed()) return;
    const TouchState mode = m_Board->MatchMgr->TouchMode();
    if (mode == TouchState::Switching) {
        // Entering a piece that is not a neighbour leaves SwitchStart set, so the same press can
        // still swap when the pointer later reaches one.
        if (!SwitchStart || Swap_A == nullptr || Swap_A == this || !Swap_A->CheackNeighbor(this)) {
            return;
        }
        Swap_B = this;
        SwitchingTouch = true;
        // Disarmed before the request, so one press asks for at most one swap.
        SwitchStart = false;
        m_Board->MatchMgr->RequestSwitching(Swap_A, Swap_B);
    } else if (mode == TouchState::JellyMonDrop && Swap_A != this) {
        Swap_B = this;
        SwitchingTouch = true;
    }
}

void Item::OnRelease() {
    if (!TouchOpen(m_Board)) return;
    const TouchState mode = m_Board->MatchMgr->TouchMode();
    if (mode == TouchState::Switching) {
        // Entering pieces after the release must not start a swap.
        SwitchStart = false;
    } else if (mode == TouchState::JellyMonDrop) {
        JellyMon::JellyMonDrop(*m_Board);
    }
}

bool Item::CheackNeighbor(const Item* item) const {
    // The null test matters beyond dereferencing: an empty neighbouring cell holds a null piece,
    // which would otherwise compare equal to a null item.
    if (m_Board == nullptr || item == nullptr) return false;
    for (const Board* next :
         {m_Board->Top(), m_Board->Bottom(), m_Board->Left(), m_Board->Right()}) {
        if (next != nullptr && next->m_Item.get() == item) return true;
    }
    return false;
}
