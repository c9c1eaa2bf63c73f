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
    static constexpr float BC_adddelay = 0.03f;
    static constexpr float kBonusBombFuse = 0.3f;
    static constexpr float kCakeFuse = 0.3f;
    static constexpr float kCakeRingStep = 0.15f;
    static constexpr int kCakeRings = 7;
    static constexpr float kGhostRise = 0.3f;
    static constexpr float kGhostBombFuse = 0.5f;
    static constexpr float kGhostStep = 0.1f;
    static constexpr float kGhostLinger = 1.0f;
    static constexpr int kGhostBombs = 3;
    void Ability_BonusCross(Board& board) override;
    void Ability_BonusBomb(Board& board, ItemAction complete) override;
    void Ability_CakePanel(Board& head, ItemAction complete) override;
    void Ability_Ghost(Board& board, ItemAction complete, bool iscombine) override;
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

    engine::Routine Shot_Dir(Board* board, SQR_DIR dir, bool jam);
    engine::Routine BigShot_Dir(Board* board, SQR_DIR dir, bool jam);
    engine::Routine Co_Shake(float power);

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
    engine::Routine Co_Ability_BonusCross(Board* board);
    engine::Routine Co_Ability_BonusBomb(Board* board, ItemAction complete);
    engine::Routine Co_Ability_CakePanel(Board* head, ItemAction complete);
    engine::Routine Co_Ability_Ghost(Board* board, ItemAction complete, bool iscombine);

    void AreaBurst(Board* bd, bool jam);
    void LandingBurst(Board* bd);
    void PartnerBurst(Board* bd);
    bool BurstLinePair(bool withCross);
    engine::Routine Shot(Board* board, SQR_DIR dir, bool jam, float firstDelay);
    void Line(Board* board, ColorType color, bool horizontal);
    void Cross(Board* board, ColorType color);
    void PlaySound(const char* clip) const;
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
