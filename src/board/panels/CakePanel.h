#pragma once

#include "board/panels/Panel.h"

// One quarter of a four-cell cake: A the top-left head, B right of it, C below, D below-right.
// Parts are eaten down to -1 and stay; the eighth counted hit on the cake blasts the board.
class CakePanel : public Panel {
public:
    // Hits on the cake that blast it.
    static constexpr int kBlastHits = 8;
    // Parts must take two hits each to reach kBlastHits.
    static constexpr int kMinDefence = 3;

    CakePanel* CakePanel_A = nullptr;
    int CakeBrustCnt = 0;
    // A cake's blast is running: cake parts ignore hits from neighbouring bursts.
    static inline bool IsCakeAbility = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    bool FitsCell(const Board& board, int def, int val) const override;
    // On the head: counts one hit and answers whether the cake blasts now.
    bool CakeBrustCount();

private:
    // The head part of the cake a part of `type` on `board` belongs to; none when missing.
    static CakePanel* HeadOf(const Board& board, PanelType type);
    void Blast();
};
