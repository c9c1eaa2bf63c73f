#pragma once

#include <functional>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "engine/base/Math.h"
#include "engine/core/Routine.h"

class Board;
class MatchManager;

// After the goals are met: every move left becomes a bonus piece on a plain piece, then the
// special pieces left burst one by one before the clear. The same piece placing serves the
// continue drops.
class BonusTime {
public:
    static constexpr float kAfterComboBanner = 0.5f;
    static constexpr float kNoMovesWait = 1.0f;
    static constexpr float kBannerWait = 0.5f;
    static constexpr float kPieceStep = 0.1f;
    static constexpr float kChangeWait = 0.1f;
    static constexpr float kSpecialStep = 0.15f;
    // Bonus bombs come this many times in ten, bonus crosses otherwise.
    static constexpr int kBombsInTen = 3;

    explicit BonusTime(MatchManager& mgr) : m_Mgr(mgr) {}

    // Runs bonus time on the runner's host; a logic-only board clears at once.
    void Start();
    // One colour more for the refill, up to all six.
    void AddAppearColor();
    // The continue drop: a bomb for type 1 and up, a rainbow for type 2 and up; then
    // `complete`.
    void Continue_BonusItem(int continueType, std::function<void()> complete);
    // The advert gift's pieces: each type (with its colour) takes a cell by
    // GetBoardByStep, `complete` learns where, and `delay` later the pieces are made.
    void AD_BonusItem(std::function<void(std::vector<engine::Vector3>)> complete, float delay,
                      std::vector<ItemType> types, std::vector<ColorType> colors);
    // The advert gift's candidate cells by level 0..4: plain pieces first, then the gimmick
    // kinds that may give way.
    std::vector<Board*> GetBoardByStep(int level) const;
    static constexpr int kGiftLevels = 5;
    // Bonus pieces still being made.
    int CreateCnt = 0;

private:
    engine::Routine Co_BonusTime();
    engine::Routine CreateBonusItem(Board* board);
    engine::Routine Co_AllBrustSpecialPiece();
    engine::Routine Co_Continue_BonusItem(int continueType, std::function<void()> complete);
    engine::Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);
    // Replaces the cell's piece and has the cell tested for runs.
    static void Place(Board* board, ItemType type, ColorType color);
    struct Gift {
        Board* cell = nullptr;
        ItemType type = ItemType::None;
        ColorType color = ColorType::None;
    };
    engine::Routine Co_AD_BonusItem(std::vector<Gift> gifts, float delay);
    // A random usable plain-piece cell that no bonus piece is pending on; none without one.
    Board* PickBonusCell() const;
    void Clear();

    MatchManager& m_Mgr;
    // Cells picked for a bonus piece that is not made yet.
    std::vector<Board*> m_Pending;
};
