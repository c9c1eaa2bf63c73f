#pragma once

#include <optional>
#include <string>

#include "board/items/Item.h"
#include "board/panels/ConveyerBeltInfo.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/Panel.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

// One segment of a conveyor belt: once a move, every belt lifts its pieces and carries them
// one cell on, the last cell's piece sliding out and coming back as a copy on the first.
class ConveyerBeltPanel : public Panel {
public:
    // A mark the view draws over the segment, placed and turned relative to the cell's centre
    // (0 degrees points right).
    struct Mark {
        bool m_Shown = false;
        engine::Vector3 m_LocalPosition{};
        float m_LocalRotation = 0.0f;
    };

    static constexpr float ConveyerBeltSpeed = 1.2f;
    static constexpr engine::Ease ConveyerBeltEase = engine::Ease::InOutQuad;

    // A Start or End cell's open end: pieces on the neighbour cell past it are not shown.
    std::optional<HoleMask> m_Mask;
    // The arrows pointing the way the belt runs, shown while it moves: two along a straight
    // segment, one across a corner.
    Mark m_Active_1_1;
    Mark m_Active_1_2;
    Mark m_Active_2_1;
    // The glow at a Start or End cell's open end, facing into the cell.
    Mark m_Particle;
    ConveyerBeltInfo m_ConveyerBeltInfo;
    bool isStraight = true;
    // A corner turning the other way shows its sprite mirrored top to bottom before its turn.
    bool m_Mirrored = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // A cell whose record cannot be read has no belt.
    bool FitsCell(const Board& board, int def, int val) const override;
    void Brust(Board* arroundRoot, PanelAction Complete) override;

    // Lifts the cell's piece onto the belt.
    void ConveyerBeltInItSetting();
    // Carries this cell's share of the belt one step; `Complete` runs exactly once.
    void ConveyerBeltMove(ItemAction Complete);
    void ConveyerBeltStop() { SetArrow(false); }
    void SetArrow(bool onoff);
    // The open end's mask covers the point, given relative to the cell's centre.
    bool Hides(engine::Vector3 local) const { return m_Mask && m_Mask->Covers(local); }
    // For a Start cell, the cell of its belt's End; none when the belt has no End.
    Board* EndBoard() const;

    // The record in a belt panel's extra data; none (logged) when it is not one.
    static std::optional<ConveyerBeltInfo> ReadInfo(const std::string& addInfo);
    // One cell's offset towards `side`.
    static engine::Vector3 SideOffset(ConveyerBeltDir side);

private:
    void PlaceMarks();
    // A Start cell is open on the side its pieces enter by, an End cell on the side they
    // leave by; a Mid cell has no open end.
    std::optional<ConveyerBeltDir> OpenSide() const;
    void StartMove(ItemAction Complete);
    void MidMove(ItemAction Complete);
    void EndMove(ItemAction Complete);
    // The neighbour pieces enter from.
    Board* Source() const;
    // Takes the lifted piece of `from` onto this cell and glides it in, `depth` behind the
    // board, then puts it on the cell.
    void TakeLifted(Board& from, engine::Vector3 depth, ItemAction done);
    static float GlideTime() { return 0.72f / ConveyerBeltSpeed; }

    bool m_InfoRead = false;
};
