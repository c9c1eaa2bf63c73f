#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "board/ports/IAbilityRunner.h"
#include "board/ports/IGimmickAbilities.h"
#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/enums/MissionKind.h"
#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class Board;
class EffectManager;
class IAbilityHost;
class MatchManager;

// Carries out what the special pieces do to the board: timed sequences that burst cells,
// one routine per running ability with its own locals; any number run at once.
class AbilityManager : public engine::Behaviour, public IAbilityRunner, public IGimmickAbilities {
public:
    using Action = std::function<void()>;

    static inline AbilityManager* Instance = nullptr;

    // The serial burst step: the cell step of shots and the ring step of bombs.
    static constexpr float SerialBrustDelay = 0.06f;
    static constexpr float kBombFuse = 0.6f;
    static constexpr float kBombFlashBrightness = 1.0f;
    static constexpr float kBombFlashTime = 0.5f;
    static constexpr float kBombShake = 0.05f;
    // First step of a big shot, straight and diagonal.
    static constexpr float kBigShotStraightFirst = 0.03f;
    static constexpr float kBigShotDiagonalFirst = 0.042f;
    static constexpr int kShakeFrames = 6;
    static constexpr float kShakeMin = 0.02f;
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kFlightStartScale = 2.0f;
    static constexpr float kFlightPeakScale = 1.5f;
    static constexpr float kWobble = 0.5f;
    static constexpr float kBombLineCharge = 0.4f;
    static constexpr float kBombLineAim = 1.04f;
    static constexpr float kBombLineHold = 0.5f;
    static constexpr float kBombBombStep = 0.3f;
    static constexpr float kBombBombRingStep = 0.1f;
    static constexpr int kBombBombRange = 2;
    // The charge shared by bomb + bomb and rainbow + rainbow: grow, flash, big blast.
    static constexpr float kChargeScale = 2.5f;
    static constexpr float kRainbowRingStep = 0.1f;
    static constexpr int kRainbowRings = 8;
    // A colour burst: the lightning lasts _effecttime; the struck pieces burst 0.1 s after.
    static constexpr float _effecttime = 1.8f;
    static constexpr float kColorBurstWindUp = 0.8f;
    static constexpr float kColorBurstAbsorb = 0.1f;
    static constexpr float kColorBurstScale = 1.8f;
    static constexpr float kRainbowGrowTime = 0.3f;
    // A conversion: the wait before the targets are taken, each hop, the wait before the
    // bursts and their spacing.
    static constexpr float kConvertStart = 0.2f;
    static constexpr float kConvertHop = 0.2f;
    static constexpr float kConvertSettle = 0.3f;
    static constexpr float kConvertBurstStep = 0.05f;
    static constexpr int kMaxVisitors = 5;
    float BC_adddelay = 0.03f;
    static constexpr float kBonusBombFuse = 0.3f;
    static constexpr float kBonusBombShake = 0.03f;

    AbilityManager();
    ~AbilityManager();

    MatchManager* m_MatchMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    // Set by the scene that builds the manager; goes with it.
    engine::PortRegistration m_RunnerPort;
    engine::PortRegistration m_GimmickPort;

    // The board and stage the abilities work on; not owned, must outlive the manager's use.
    void SetHost(IAbilityHost* host) { m_Host = host; }

    // A special piece's burst: starts its ability; `complete` ends the piece on its cell.
    void RunAbility(Board& board, Item& item, ItemAction complete) override;
    // A special piece's combination burst with the partner's kind (None: used as partner).
    void RunCombine(Board& board, Item& item, ItemType partner, ItemAction complete) override;

    void Ability_Bomb(Board* board, Item* item, int range, Action complete);

    // The gimmicks' abilities (GimmickAbilities.cpp).
    static constexpr float kCakeFuse = 0.3f;
    static constexpr float kCakeRingStep = 0.15f;
    static constexpr int kCakeRings = 7;
    static constexpr float kGhostRise = 0.3f;
    static constexpr float kGhostBombFuse = 0.5f;
    static constexpr float kGhostStep = 0.1f;
    static constexpr float kGhostLinger = 1.0f;
    static constexpr int kGhostBombs = 3;
    static constexpr float kJellyMonShake = 0.05f;
    void Ability_CakePanel(Board& head, ItemAction complete) override;
    void Ability_Ghost(Board& board, ItemAction complete, bool iscombine) override;
    void Ability_JellyMon(Board& board, int range, ItemAction complete) override;
    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    void Ability_Cross(Board* board, ColorType color);
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);

    // Combinations of two special pieces; the pair is Item::Swap_A and Item::Swap_B.
    void Ability_ButterflyButterfly(Board* bd, ColorType color);
    void Ability_LineXButterfly();
    void Ability_LineYButterfly();
    void Ability_CrossButterfly();
    void Ability_BombButterfly(Board* board);
    void Ability_LineLine();
    void Ability_CrossLine();
    void Ability_BombLine(ColorType color, Action complete);
    void Ability_BombCross(ColorType color, Action complete);
    void Ability_BombBomb(Board* board, int range, Action complete);

    // Rainbow abilities; `board` is the rainbow's own cell.
    void Ability_Rainbow(Board* board, Action complete);
    void Ability_RainbowNormal(Board* board, Action complete);
    void Ability_RainbowButterfly(Board* board);
    void Ability_RainbowLine(Board* board);
    void Ability_RainbowCross(Board* board);
    void Ability_RainbowBomb(Board* board);
    void Ability_RainbowRainbow(Board* board, Action complete);
    // How many visitors share a conversion of `targets` cells (halves go to the even count).
    static int VisitorCount(int targets);

    // Bonus-time pieces.
    void Ability_BonusCross(Board* board);
    void Ability_BonusBomb(Board* board, int range);

    engine::Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam);
    engine::Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam);
    engine::Routine Co_Shake(float power);

    // The HUD's boosters on the tapped cell, as routines the HUD starts on its own object.
    // Hammer and CrossBomb never call `complete`.
    engine::Routine Hammer(Board* board, Action complete);
    engine::Routine CrossBomb(Board* board, Action complete);
    engine::Routine ColorThunder(Board* board, Action complete);

    // Target choice of a butterfly; none when nothing on the board serves. Reserved and
    // bursting cells are never chosen.
    Board* GetFlyTargetBoard(bool isJam);
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
    // `head` is the cell of the cake's top-left part.
    void GetRemainCakeBoard(Board* head, std::vector<Board*>& list);

protected:
    void Start() override;

private:
    struct Flight;
    struct Conversion;

    // Every ability and its visuals belong to the stage they began in.
    void StopStageWork();
    // Puts the piece sprites back on their cells.
    void ResetShake();

    engine::Routine Co_Ability_Bomb(Board* board, Item* item, int range, Action complete);
    engine::Routine Co_Ability_Line(Board* board, ColorType color, bool horizontal);
    engine::Routine Co_Ability_Cross(Board* board, ColorType color);
    engine::Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    engine::Routine Co_Fly(std::shared_ptr<Flight> flight);
    engine::Routine Co_Ability_LineLine();
    engine::Routine Co_Ability_CrossLine();
    engine::Routine Co_Ability_BombLine(ColorType color, Action complete, bool cross);
    engine::Routine Co_Ability_BombBomb(Board* board, int range, Action complete);
    engine::Routine Co_Land(std::shared_ptr<Flight> flight);
    engine::Routine Co_CompleteNextFrame(ItemAction complete);
    engine::Routine Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete);
    engine::Routine Co_Ability_RainBowChangeItem(Board* board, ItemType type);
    engine::Routine Co_Ability_RainbowRainbow(Board* board, Action complete);
    // Grows the piece of `grown`, flashes it and plays the big blast at `blast`.
    engine::Routine Co_Charge(Board* grown, Board* blast);
    // Scales the cell's piece to `to` over `time`; stops when the cell's piece changes.
    engine::Routine Co_GrowPiece(Board* cell, float to, float time);
    engine::Routine Co_Ability_BonusBomb(Board* board);
    engine::Routine Co_Ability_BonusCross(Board* board);
    engine::Routine Co_BonusBombBurst(Board* board, ItemAction complete);
    void RunRainbowCombine(Board& board, ItemType partner, ItemAction complete);
    // Area-bursts the rings in turn, `step` apart, spreading jam when `jam`.
    engine::Routine Co_Rings(std::vector<std::vector<Board*>> rings, bool jam, float step);
    engine::Routine RainbowChangeEffectVisit(std::shared_ptr<Conversion> conversion,
                                             std::size_t first, std::size_t end, Board* start);
    void RainbowChangeEffectArrived(Conversion& conversion, std::size_t index);
    engine::Routine Co_Ability_CakePanel(Board* head, ItemAction complete);
    engine::Routine Co_Ability_Ghost(Board* board, ItemAction complete, bool iscombine);
    engine::Routine Co_Ability_JellyMon(Board* board, int range, ItemAction complete);

    void AreaBurst(Board* bd, bool jam);
    void LandingBurst(Board* bd);
    void PartnerBurst(Board* bd);
    bool BurstLinePair(bool withCross);
    engine::Routine Shot(Board* board, SQR_DIR dir, bool jam, float firstDelay);
    void Line(Board* board, ColorType color, bool horizontal);
    void Cross(Board* board, ColorType color);
    void PlaySound(const char* clip) const;
    // The booster effect, sound and shake, and the cell's burst.
    void BoosterStrike(Board& board, float shake);
    void SetSpecialEffect(bool hold);
    static void Reserve(Board* bd, bool reserved);
    // The cell of a swapped piece (Item::Swap_A pressed, Item::Swap_B swiped onto); none
    // when the piece is missing.
    static Board* SwapCell(const Item* piece);
    // A butterfly combination: partner bursts of `first` then `second`, a flight from B.
    void ButterflyCombination(Board* first, Board* second, ColorType color, ItemType carry);
    void CandidatesFallback(std::vector<Board*>& list);
    static Board* CakeHead(Board* bd);

    IAbilityHost* m_Host = nullptr;
    StageLifetime::Subscription m_StageEnd;
};
