#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/StageLifetime.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "match/ports/IPieceCopies.h"
#include "match/view/GimmickMarks.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

class Board;
class Border;
class Item;
class MatchManager;
class Panel;
class TimeBombItem;

// The board as scene objects: one pooled object per cell under the game field, drawing the
// cell's floor, its top panel and its piece, and taking the cell's touches. It follows the
// board model every frame. It also flies the pooled piece copies of merges and eating; they
// go back to the pool when their flight ends or the stage does.
class BoardView : public engine::Behaviour, public IPieceCopies {
public:
    static constexpr float kFill = 0.94f;  // share of a cell a piece covers

    // Makes the cells' objects for the stage just built, reusing the pooled ones.
    void Build(MatchManager& mgr);
    // The object of the cell; none before Build.
    engine::GameObject* CellObject(const Board* board) const;
    // The shake holders of the piece sprites, one per cell, at rest at their cell's centre:
    // a holder's offset moves the cell's piece sprite.
    std::vector<engine::Transform*> PieceSprites() const;
    // Sprite names the placeholder art draws from, by piece and panel.
    static std::string ItemSpriteName(const Board& board);
    static std::string PieceSpriteName(const Item& item);
    static std::string FloorSpriteName(const Board& board);
    static std::string PanelSpriteName(const Board& board);
    // The warp end or food exit standing on the cell's edge; none for other cells.
    static const Panel* EdgePanel(const Board& board);

    void MergeCopy(const Board& from, const Board& origin) override;
    void EatCopy(const Board& from, const Board& monster) override;
    void FlyPiece(const PieceFlight& flight) override;
    // The pool name of the piece copies.
    static constexpr const char* kCopyName = "PieceCopy";
    // A copy's flight after it has grown: seconds to its target, the scale it ends at and
    // the seconds it takes to get there, and the seconds it stays before going back.
    struct CopyFlight {
        float fly;
        float endScale;
        float shrink;
        float after;
    };

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Cell {
        Board* board = nullptr;
        engine::GameObject* object = nullptr;
        engine::SpriteRenderer* floor = nullptr;
        engine::SpriteRenderer* panel = nullptr;
        engine::SpriteRenderer* item = nullptr;
        engine::SpriteRenderer* glow = nullptr;
        engine::SpriteRenderer* warning = nullptr;
        engine::SpriteRenderer* count = nullptr;
        engine::SpriteRenderer* panelGlow = nullptr;
        engine::Transform* shake = nullptr;
        engine::SpriteRenderer* edge = nullptr;
        float spin = 0;  // degrees the piece sprite has turned
        GimmickMarks marks;
    };
    void Sync(Cell& cell);
    // The cell's warp end or food exit on its edge; a food exit squashes as food leaves.
    void SyncEdge(Cell& cell);
    static std::string SpriteOf(const Panel& panel);
    // A rainbow piece spins, fast and with its glow behind it while charged, a full jelly
    // monster glows; every piece adds its own turn.
    void SyncLook(Cell& cell, const Item& item, float pieceScale);
    // A time bomb shows its count on it and, with few moves left, a beating halo behind it.
    void SyncTimeBomb(Cell& cell, const TimeBombItem* bomb, float pieceScale);
    // An ice-cream creator flashes its glow when it gives ice cream.
    void SyncPanelGlow(Cell& cell);
    // A belt cell turns or mirrors its segment, shows its arrows while it moves and the glow
    // of its open end, and draws the piece sliding out through its end.
    void SyncBelt(Cell& cell);
    // An item tree is drawn once, over its four cells, from its head cell, with the fruits it
    // has grown and its burst as it throws them.
    void SyncTree(Cell& cell);
    // The frame around the playable cells, rebuilt with every stage.
    void MakeBorder();
    // Scale that fits the sprite into `units` world units.
    float FitScale(const engine::SpriteRenderer& sprite, float units);
    // A copy of the cell's piece, one unit nearer the camera; none without a pool or a piece.
    engine::GameObject* TakeCopy(const Board& from);
    // A copy drawn with `sprite` at `at`, sized to a piece times `scale`.
    engine::GameObject* TakeCopy(const std::string& sprite, engine::Vector3 at, float scale);
    void FlyCopy(const Board& from, engine::Vector3 to, const CopyFlight& flight);

    MatchManager* m_Mgr = nullptr;
    std::vector<Cell> m_Cells;
    Border* m_Border = nullptr;
    std::map<std::string, float> m_SpriteWidth;
    StageLifetime::Subscription m_StageEnd;
};
