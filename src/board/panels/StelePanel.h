#pragma once

#include <vector>

#include "board/panels/Panel.h"
#include "engine/base/Math.h"

// A stele spanning two to six cells that share this one panel; it lies hidden under covers
// and is collected when the last cover breaks. On the head cell Defence is its shape (a
// SteleType) and Value the head's index.
class StelePanel : public Panel {
public:
    std::vector<Board*> m_ListSteleBoard;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    bool FitsCell(const Board& board, int def, int val) const override;
    // Reveals and collects the stele once no cover with defence is left on its cells.
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    // The offset of the stele's picture from the head cell: the centre of its area.
    static engine::Vector3 GetCorrectPos(int steletype);
    void SetSteleBoards(int type);

private:
    // The covered cells of a shape from `head`, in list order; a cell past the board edge is
    // none.
    static std::vector<Board*> Footprint(const Board& head, int type);
    bool m_Revealed = false;
};
