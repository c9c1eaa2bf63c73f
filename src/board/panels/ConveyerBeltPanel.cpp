/*
 * Sets up a belt cell from its JSON record and moves pieces one cell along the belt.
 * ConveyerBeltInItSetting first lifts a cell's piece from m_Item into CoveyerItem;
 * ConveyerBeltMove then pulls in the piece lifted from the cell before. The belt closes on itself
 * by copying: Start makes a new piece like the one End lifted, while End glides the original out
 * and destroys it. All cells of a belt must therefore be lifted before one moves, and Start must
 * make its copy before End's glide is over.
 */
#include "board/panels/ConveyerBeltPanel.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "board/Board.h"
#include "board/PieceGlide.h"
#include "board/items/JellyMon.h"
#include "data/Debug.h"
#include "data/json/JsonCodec.h"
#include "data/json/JsonReadError.h"

namespace {

// Distance between neighbouring cell centres; the side offsets, masks and marks are all derived
// from it.
constexpr float kCell = 0.72f;

// Pieces passing through a belt's open end sit a little behind the board, under the end's
// mask: less behind at the left and top ends than at the right and bottom ones.
engine::Vector3 EndDepth(ConveyerBeltDir side) {
    const bool near = side == ConveyerBeltDir::Left || side == ConveyerBeltDir::Top;
    return {0, 0, near ? 0.06f : 0.11f};
}

// Degrees from pointing right to pointing along `v`, y up.
float Heading(engine::Vector3 v) {
    return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
}

}  // namespace

std::optional<ConveyerBeltInfo> ConveyerBeltPanel::ReadInfo(const std::string& addInfo) {
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception.
    const auto json = JsonCodec::Json::parse(addInfo, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("ConveyerBeltPanel: the belt record is not JSON: " + addInfo);
        return std::nullopt;
    }
    ConveyerBeltInfo info;
    // Text that is valid JSON can still fail to map onto the record, and that failure is thrown.
    try {
        JsonCodec::FromJson(json, info);
    } catch (const JsonReadError& error) {
        Debug::LogError(std::string("ConveyerBeltPanel: the belt record does not fit: ") +
                        error.what());
        return std::nullopt;
    }
    return info;
}

engine::Vector3 ConveyerBeltPanel::SideOffset(ConveyerBeltDir side) {
    switch (side) {
        case ConveyerBeltDir::Left:
            return {-kCell, 0, 0};
        case ConveyerBeltDir::Top:
            return {0, kCell, 0};
        case ConveyerBeltDir::Right:
            return {kCell, 0, 0};
        case ConveyerBeltDir::Bottom:
            return {0, -kCell, 0};
    }
    return {};
}

bool ConveyerBeltPanel::FitsCell(const Board& /*board*/, int /*def*/, int /*val*/) const {
    // Init must have run first, since it is what reads the record.
    return m_InfoRead;
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val,
                             const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Safe to call before isStraight is known: false hides all three marks whatever its value.
    SetArrow(false);
    const std::optional<ConveyerBeltInfo> info = ReadInfo(addInfo);
    m_InfoRead = info.has_value();
    // An unreadable record is replaced by the default one so that the rest of Init has valid sides
    // to work with; FitsCell then turns the panel down.
    m_ConveyerBeltInfo = info.value_or(ConveyerBeltInfo{});
    const int in = static_cast<int>(m_ConveyerBeltInfo.Dir_In);
    const int out = static_cast<int>(m_ConveyerBeltInfo.Dir_Out);
    // Side values run round the cell, so opposite sides are 2 apart: 0 and 2 make a straight,
    // while 0 and 1 or 0 and 3 make a corner.
    isStraight = std::abs(in - out) == 2;
    ShowSprite(isStraight ? 0 : 1);
    // Unturned, the straight sprite runs from left to right and the corner from left to
    // bottom; a corner whose exit is the other way round is its mirror image.
    m_Mirrored = !isStraight && (out + 1) % 4 != in;
    // Each step of the entry side is a quarter turn clockwise, so entry 1 gives -90 degrees. For
    // the mirroring above, entry 0 with exit 3 is the plain corner, as (3 + 1) % 4 is 0, and entry
    // 0 with exit 1 is the mirrored one.
    m_LocalRotation = -90.0f * static_cast<float>(in);
    PlaceMarks();
    // A Mid cell returns just below, so a mask left by an earlier Init has to go first.
    m_Mask.reset();
    const std::optional<ConveyerBeltDir> open = OpenSide();
    if (!open) return;
    // The mask's origin is its lower-left corner: it covers the neighbour on the open side.
    HoleMask mask;
    switch (*open) {
        case ConveyerBeltDir::Left:
            // The left neighbour's centre is at x -0.72 and its lower-left corner at -1.08, -0.36.
            // The depth stays 0.04 beyond EndDepth for the same side, 0.1 against 0.06 here and
            // 0.15 against 0.11 at the right and bottom, so change them together.
            mask.m_LocalPosition = {-1.5f * kCell, -0.5f * kCell, 0.1f};
            break;
        case ConveyerBeltDir::Top:
            mask.m_LocalPosition = {-0.5f * kCell, 0.5f * kCell, 0.1f};
            break;
        case ConveyerBeltDir::Right:
            mask.m_LocalPosition = {0.5f * kCell, -0.5f * kCell, 0.15f};
            break;
        case ConveyerBeltDir::Bottom:
            mask.m_LocalPosition = {-0.5f * kCell, -1.5f * kCell, 0.15f};
            break;
    }
    m_Mask = mask;
}

void ConveyerBeltPanel::PlaceMarks() {
    const engine::Vector3 in = SideOffset(m_ConveyerBeltInfo.Dir_In);
    const engine::Vector3 out = SideOffset(m_ConveyerBeltInfo.Dir_Out);
    // Left to right gives (1.44, 0) and 0 degrees; left to bottom gives (0.72, -0.72) and -45
    // degrees.
    const float heading = Heading(out - in);
    // The marks are rebuilt hidden, and SetArrow shows them later. On a straight they sit 0.18
    // either side of the centre; on a corner the single mark is pulled 0.108 towards each of the
    // two sides.
    m_Active_1_1 = {false, out * 0.25f, heading};
    m_Active_1_2 = {false, in * 0.25f, heading};
    m_Active_2_1 = {false, (in + out) * 0.15f, heading};
    m_Particle = {};
    const std::optional<ConveyerBeltDir> open = OpenSide();
    if (!open) return;
    const engine::Vector3 edge = SideOffset(*open) * 0.5f;
    // The heading points from the open edge to the cell's centre, at a Start and an End alike: an
    // open left side gives 0 degrees.
    m_Particle = {true, {edge.x, edge.y, -0.2f}, Heading(-edge)};
}

std::optional<ConveyerBeltDir> ConveyerBeltPanel::OpenSide() const {
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start:
            return m_ConveyerBeltInfo.Dir_In;
        case ConveyerBeltType::End:
            return m_ConveyerBeltInfo.Dir_Out;
        case ConveyerBeltType::Mid:
            break;
    }
    return std::nullopt;
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_Active_1_1.m_Shown = onoff && isStraight;
    m_Active_1_2.m_Shown = onoff && isStraight;
    m_Active_2_1.m_Shown = onoff && !isStraight;
}

void ConveyerBeltPanel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    if (Complete) Complete(false, this);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    if (m_Board == nullptr) return;
    // An empty cell lifts nothing and leaves CoveyerItem null, which the moves test for.
    m_Board->CoveyerItem = std::move(m_Board->m_Item);
    SetArrow(true);
}

Board* ConveyerBeltPanel::EndBoard() const {
    for (const auto& belt : Board::m_ListConveyerBeltPanel) {
        // Cells of one belt share WaropIndex, so the type and the number together pick out its
        // End.
        if (belt->m_ConveyerBeltInfo.Type == ConveyerBeltType::End &&
            belt->m_ConveyerBeltInfo.WaropIndex == m_ConveyerBeltInfo.WaropIndex)
            return belt->m_Board;
    }
    return nullptr;
}

// Needs m_Board to be set, which ConveyerBeltMove checks before any move. The neighbour may be
// null, so callers test the result.
Board* ConveyerBeltPanel::Source() const {
    switch (m_ConveyerBeltInfo.Dir_In) {
        case ConveyerBeltDir::Left:
            return m_Board->Left();
        case ConveyerBeltDir::Top:
            return m_Board->Top();
        case ConveyerBeltDir::Right:
            return m_Board->Right();
        case ConveyerBeltDir::Bottom:
            return m_Board->Bottom();
    }
    return nullptr;
}

void ConveyerBeltPanel::ConveyerBeltMove(ItemAction Complete) {
    if (m_Board == nullptr) {
        // Complete is called on the paths that move nothing too, so a caller waiting for it is not
        // left hanging.
        if (Complete) Complete();
        return;
    }
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start:
            return StartMove(std::move(Complete));
        case ConveyerBeltType::Mid:
            return MidMove(std::move(Complete));
        case ConveyerBeltType::End:
            return EndMove(std::move(Complete));
    }
}

void ConveyerBeltPanel::StartMove(ItemAction Complete) {
    Board* end = EndBoard();
    // A belt without an End, or an End with nothing on it, brings nothing round.
    if (end == nullptr || !end->CoveyerItem) {
        if (Complete) Complete();
        return;
    }
    // Only read here: the original stays in the End's CoveyerItem until its own glide out is
    // finished.
    const Item& leaving = *end->CoveyerItem;
    Item* copy =
        m_Board->GenItem(leaving.m_ItemType, leaving.m_Color, leaving.m_Value, false, false, true);
    if (copy == nullptr) {
        if (Complete) Complete();
        return;
    }
    // What a monster has eaten is not among the values given to GenItem, so it is handed over
    // separately. The cast holds because the copy was made with the leaving piece's type.
    if (auto* monster = dynamic_cast<JellyMon*>(copy))
        monster->CopyJellyMon(static_cast<const JellyMon&>(leaving).m_EatCnt);
    Board* cell = m_Board;
    const engine::Vector3 to = cell->GetBoardPos() + EndDepth(m_ConveyerBeltInfo.Dir_In);
    // With entry on the left, the copy starts 0.72 to the left of the cell and slides in at depth
    // 0.06; the callback then puts it at the cell's own position, without that depth.
    GlidePiece(*cell, *copy, to + SideOffset(m_ConveyerBeltInfo.Dir_In), to, GlideTime(),
               ConveyerBeltEase, [cell, copy, Complete] {
                   copy->m_Position = cell->GetBoardPos();
                   cell->m_MatchingCheck = true;
                   if (Complete) Complete();
               });
}

// The caller must have checked that `from` holds a lifted piece, as it is used without a test. The
// depth is added to both ends of the glide and dropped on landing.
void ConveyerBeltPanel::TakeLifted(Board& from, engine::Vector3 depth, ItemAction done) {
    Board* cell = m_Board;
    cell->m_Item = std::move(from.CoveyerItem);
    // The piece still points at the cell it came from, so its owner and its m_Board have to change
    // together.
    cell->m_Item->m_Board = cell;
    Item* piece = cell->m_Item.get();
    GlidePiece(*cell, *piece, piece->m_Position + depth, cell->GetBoardPos() + depth, GlideTime(),
               ConveyerBeltEase, [cell, piece, done] {
                   piece->m_Position = cell->GetBoardPos();
                   cell->m_MatchingCheck = true;
                   if (done) done();
               });
}

void ConveyerBeltPanel::MidMove(ItemAction Complete) {
    // The cell pulls from its entry side and leaves its own lifted piece for the next one, so Mid
    // cells can move in any order.
    Board* source = Source();
    if (source == nullptr || !source->CoveyerItem) {
        // The cell stays empty for the refill.
        if (Complete) Complete();
        return;
    }
    TakeLifted(*source, {}, std::move(Complete));
}

void ConveyerBeltPanel::EndMove(ItemAction Complete) {
    const engine::Vector3 depth = EndDepth(m_ConveyerBeltInfo.Dir_Out);
    // The arriving piece gets no completion of its own, so that Complete runs once, in the part
    // below that deals with the leaving piece.
    if (Board* source = Source(); source != nullptr && source->CoveyerItem)
        TakeLifted(*source, depth, nullptr);
    Board* cell = m_Board;
    if (!cell->CoveyerItem) {
        if (Complete) Complete();
        return;
    }
    // CoveyerItem keeps owning the piece throughout the glide, which keeps this reference valid
    // until the callback releases it.
    Item& leaving = *cell->CoveyerItem;
    const engine::Vector3 from = cell->GetBoardPos() + depth;
    GlidePiece(*cell, leaving, from, from + SideOffset(m_ConveyerBeltInfo.Dir_Out), GlideTime(),
               ConveyerBeltEase, [cell, Complete] {
                   // Its copy stands on the Start cell by now.
                   cell->CoveyerItem->Destroy();
                   cell->CoveyerItem.reset();
                   if (Complete) Complete();
               });
}
