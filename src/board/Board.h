#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/enums/PanelType.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
}

class BottleCagePanel;
class ConveyerBeltPanel;
class FoodArvPanel;
class GravityDisplayer;
class IMatchContext;
class Item;
class Panel;
class RingPanel;
class Stage;

// One cell of the 9x9 grid: its piece, its base panel and panel stack (last = top), the
// directions it takes pieces from, its warp links and the per-cell state that gravity,
// run search and bursts work on.
class Board {
public:
    explicit Board(IMatchContext* matchMgr);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    IMatchContext* MatchMgr = nullptr;
    int X = 0;
    int Y = 0;
    const Stage* m_CSD = nullptr;
    std::shared_ptr<Panel> m_DefaultPanel;
    std::vector<std::shared_ptr<Panel>> m_ListPanel;
    FoodArvPanel* m_FoodArrive = nullptr;
    std::unique_ptr<Item> m_Item;
    // The piece lifted off a belt cell for the belt's move.
    std::unique_ptr<Item> CoveyerItem;

    bool m_IsCreatorEmpty = false;
    bool m_IsCreatorFood = false;
    bool m_IsCreatorSprial = false;
    bool m_IsCreatorTimeBomb = false;
    bool m_IsCreatorFoodSprial = false;
    bool m_IsCreatorFoodTimeBomb = false;
    bool m_IsCreatorSprialTimeBomb = false;
    bool m_IsCreatorKey = false;
    bool m_IsCreatorKeyFood = false;
    bool m_IsCreatorKeyTimeBomb = false;
    // The cell carries one of the ten spawner kinds.
    bool isCreator() const {
        return m_IsCreatorEmpty || m_IsCreatorFood || m_IsCreatorSprial || m_IsCreatorTimeBomb ||
               m_IsCreatorFoodSprial || m_IsCreatorFoodTimeBomb || m_IsCreatorSprialTimeBomb ||
               m_IsCreatorKey || m_IsCreatorKeyFood || m_IsCreatorKeyTimeBomb;
    }
    bool m_IsWarpInBoard = false;
    Board* m_WarpOutBoard = nullptr;
    bool m_IsWarpOutBoard = false;
    Board* m_WarpInBoard = nullptr;
    bool m_IsConveyerBeltBoard = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;
    bool m_isEnemyJamBoard = false;
    ItemType m_NextItemType = ItemType::None;
    bool m_isMatchBrust = false;
    bool m_ItemBrusting = false;
    bool m_PanelBrusting = false;
    int m_PanelBrusting_Ctn = 0;
    bool m_DropAnim = false;
    bool m_MatchingCheck = false;
    bool isListDrop = false;
    std::vector<DROP_DIR> PossibleDrop_Dirs;
    int SeleteDropIndex = 0;
    // The cell's drop-direction arrow; the displayer stores itself here when given its cell.
    engine::Ref<GravityDisplayer> m_GravityDisplayer;
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    engine::Vector3 m_LocalPosition{};
    // Burst bookkeeping: points collected on the cell until its score shows.
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
    // The cell's score display is waiting for its burst and panel hits to add their points.
    bool ScoreShowing = false;
    // The running highlight of PointJamPanel, if any.
    engine::RoutineHandle PointJamPanelRoutine;
    // The highlight's scale of the cell and its depth offset, 1 and 0 at rest.
    float m_HighlightScale = 1.0f;
    float m_HighlightDepth = 0.0f;
    std::vector<Board*> List_Around;
    // Runs the cell's timed work; without one, bursts complete at once with no waits.
    engine::Behaviour* m_Host = nullptr;

    // Board-wide registries, rebuilt at every stage start.
    static inline std::vector<Board*> m_ListMagicColorBoard;
    static inline std::vector<std::shared_ptr<BottleCagePanel>> m_ListBottlePanel;
    static inline std::vector<std::shared_ptr<RingPanel>> m_ListRingPanel;
    static inline int m_WarpCount = 0;
    static inline std::vector<std::shared_ptr<Panel>> m_ListWarpPanel;
    static inline std::vector<std::shared_ptr<FoodArvPanel>> m_ListFoodArvPanel;
    static inline std::vector<std::shared_ptr<Panel>> m_ListBearStartPanel;
    static inline std::vector<std::shared_ptr<ConveyerBeltPanel>> m_ListConveyerBeltPanel;
    static inline bool isTutorialSeed = false;
    static inline std::vector<ColorType> List_Seed;

    static void AddMgrVarClear();
    static void SpecialPanelDestory();
    // The board is still after a cascade: every piece may pass the warps again.
    static void WarpPassCountReset(const std::vector<Board*>& cells);

    // Identity and neighbours.
    int Index() const { return X + 9 * Y; }
    bool Equals(const Board* bd) const { return bd != nullptr && bd->X == X && bd->Y == Y; }
    // Position under the game field.
    engine::Vector3 GetBoardPos() const { return m_LocalPosition; }
    Board* Top() const { return At(X, Y - 1); }
    Board* Bottom() const { return At(X, Y + 1); }
    Board* Left() const { return At(X - 1, Y); }
    Board* Right() const { return At(X + 1, Y); }
    Board* TopLeft() const { return At(X - 1, Y - 1); }
    Board* TopRight() const { return At(X + 1, Y - 1); }
    Board* BottomLeft() const { return At(X - 1, Y + 1); }
    Board* BottomRight() const { return At(X + 1, Y + 1); }
    Board* operator[](SQR_DIR dir) const;
    Board* operator[](DROP_DIR dir) const;
    // 0 Top, 1 Bottom, 2 Right, 3 Left.
    Board* operator[](int dir) const;

    // Drop directions.
    DROP_DIR Drop_Dir() const;
    void SetDrop_Dir(DROP_DIR dir);
    std::vector<Board*> Drops() const;
    Board* Drop() const;
    Board* RealDrop() const;
    Board* DropLeft() const;
    Board* DropRight() const;
    engine::Vector3 GetDropVector() const;
    // Offset of one cell through the exit side, slightly behind the board.
    engine::Vector3 GetWarpDropVector() const;
    // Offset from the cell's centre of an edge panel of `type` on the exit side, at the
    // type's depth.
    engine::Vector3 GetDropPanelPostion(PanelType type) const;
    // Turns an edge panel to face the cell's drop direction.
    void SetDropRotation(Panel& panel) const;
    // Neighbours (top, bottom, right, left) that take their pieces from this cell; none
    // when either cell is fixed.
    std::vector<Board*> DropReference() const;
    // The same neighbours for the falling piece and the gravity arrows: only missing
    // neighbours and neighbours that spawn nothing are left out.
    std::vector<Board*> GravityReference() const;

    // Areas.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit);

    // Panels.
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Jam may spread onto the cell.
    bool IsJamPanelPossible() const;
    // Spreads jam onto the cell after `delay` seconds when it may take it: the player's jam
    // (replacing the opponent's), or with `isEnemyJam` the opponent's where no jam lies.
    void JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect);
    // Points at the cell: after `delay` it shrinks from 1.2 to its rest scale within 0.3 s.
    void PointJamPanel(float delay);
    // Jam carried along a shot: lays jam where possible and answers whether it goes on.
    bool JamPanelCreateCountinue(bool jam);
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    Panel* GetPanel(PanelType type) const;
    // The belt segment on this cell; belts are kept in a list of their own.
    ConveyerBeltPanel* ConveyerBelt() const;
    template <class T>
    T* GetPanel() const {
        for (const auto& panel : m_ListPanel) {
            if (auto* typed = dynamic_cast<T*>(panel.get())) return typed;
        }
        return nullptr;
    }
    void PanelDestroy();
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);

    // Permissions over the panel stack (the base panel takes no part).
    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelAllBrust() const;
    bool IsPanelDestory() const;
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    bool IsPanelCage() const;
    bool IsPanelFixed() const;
    bool IsPanelNeverMission() const;
    bool IsPanelBrustDestroy() const;
    bool IsNowPanelBrust() const;

    // Permissions over the piece.
    bool IsItemExist() const;
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;

    // Combined permissions.
    bool IsNowItemEmpty() const;
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;
    bool IsNowItemDrop() const;
    bool IsCondItemDrop() const;

    // Pieces. With `falling` the piece waits small, one cell beyond the source edge, for
    // gravity to grow it and let it fall in; with `score` its creation points show.
    Item* GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy);
    std::unique_ptr<Item> CreateItem(ItemType type, ColorType color);
    void ItemDestroy();
    // Runs the piece's combination with the partner's kind (Co_CombineBrust on the cell).
    void CombineBrust(ItemType combinetype);
    engine::Routine Co_CombineBrust(ItemType combinetype);
    // Replaces the burst mystery piece by an outcome drawn from the stage's weight row.
    void MysteryChange(ColorType color);

    void Init(int x, int y, const Stage& stage);

    // Bursts: every destruction on the board goes through the cell.
    // Bursts the cell after `delay` seconds: its piece when it can burst now, else its top panel.
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);
    // Collects the cell's piece.
    void Take();
    // The reaction of the four neighbours to a burst on this cell.
    void AroundBrust();
    // A hit on the top panel; `arroundRoot` is the cell whose burst caused it, none for a hit
    // on the cell itself.
    void PanelBrust(Board* arroundRoot);
    // Starts the cell's score display unless it already runs: once the burst and the panel
    // hits under way have added their points, they show as one number.
    void ShowSore_Init(Board* db, ColorType Color);
    // Runs a gimmick's timed work on the cell's host (stopped with the cell's other work);
    // false without a host, when the caller finishes at once.
    bool RunOnHost(engine::Routine routine);
    // A piece burst, a panel hit or a fall is under way on the cell.
    bool IsBusy() const { return m_ItemBrusting || m_PanelBrusting_Ctn > 0 || m_DropAnim; }

    // Same-colour run search.
    bool JoinsRun(ColorType color) const;
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem,
                                   SQR_DIR dir) const;
    int FindMatches_Dir_Recursive(ColorType color, SQR_DIR dir, bool& isJam,
                                  std::vector<Board*>& boards, int count) const;
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    void FindMatchesHorizontal(std::vector<Board*>& listx) const;
    void FindMatchesVertical(std::vector<Board*>& listy) const;
    void FindMatchesSquare(std::vector<Board*>& listsquare) const;
    const std::vector<Board*>& FindMatchesAround(int matches);

private:
    // Runs `routine` on the host, remembering it so that Init stops it.
    engine::RoutineHandle Run(engine::Routine routine);
    // Waits on the host; no wait without one. Work of an earlier stage generation
    // (StageLifetime) ends at its next step.
    engine::Routine Co_Brust(float delay, bool sound, bool comboscore, unsigned generation);
    engine::Routine Co_ItemBrustComplete(Item* item, unsigned generation);
    engine::Routine Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy,
                                          unsigned generation);
    engine::Routine Co_TakeComplete(Item* item, unsigned generation);
    void MarkItemBurst();
    void ReportItemBurst();
    void StartItemBurst(bool sound, bool comboscore);
    void StartCombineBurst(ItemType combinetype);
    // The piece burst's completion, guarded so that a late or second call does nothing.
    std::function<void()> ItemBurstCompletion(Item* item, bool comboscore, bool hitPanel);
    // A burst mystery piece with no next piece becomes its drawn outcome.
    bool TurnsIntoOutcome(const Item* item) const;
    void ItemBrustCompleteNow(Item* item);
    void ReplaceBurstItem(Item* item);
    void EndItemBurst();
    void TakeAway(Item* item);
    engine::Routine Co_ShowScore(Board* db, ColorType Color, unsigned generation);
    // Without a host: shows the points once nothing on the cell still adds to them.
    void ShowScoreWhenDone();
    void ShowScore(Board* db, ColorType Color);
    engine::Routine Co_JamPanelCreate(float delay, bool isEnemyJam, bool withoutEffect,
                                      unsigned generation);
    void LayJam(bool isEnemyJam, bool withoutEffect);
    engine::Routine Co_PointJamPanel(float delay, unsigned generation);
    void PanelBrustCompleteNow(Panel* panel, bool destroy);
    void FinishPanelBurst(Panel* panel, bool destroy);
    // Ends a panel's burst whose panel was taken off the cell meanwhile (a cake blast).
    void FinishTakenPanelBurst();
    // This cell's own share of `panel`; empty when the panel is not on the cell.
    std::shared_ptr<Panel> ListedPanel(const Panel* panel) const;
    void StopRoutines();

    std::vector<engine::RoutineHandle> m_Routines;
    Board* m_ScoreBoard = nullptr;
    ColorType m_ScoreColor = ColorType::None;

    Board* At(int x, int y) const;
    bool HeldAtWarp() const;
    bool TakesFrom(const Board* source) const;
    ColorType ItemColor() const;
    std::shared_ptr<Panel> MakePanel(PanelType type, int def, int val, const std::string& addInfo);
    Board* FindWarpPartner(PanelType partner, int val) const;
};
