/*
 * Each frame's state of belts and item trees is copied from the board model into the extra sprites
 * held in the cell's marks. Both methods take the marks one by one: work out whether it shows, set
 * its enabled flag either way, and only then give a shown mark its sprite and place. Clearing the
 * flag matters because the renderers outlive the state they draw, so a skipped one would stay on
 * screen. SetSprite comes before FitScale, which sizes the sprite the renderer holds.
 */
#include <array>
#include <memory>

#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/items/Item.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/OrvaneTreePanel.h"
#include "engine/view/SpriteRenderer.h"
#include "match/view/BoardView.h"

namespace {

constexpr float kArrowSize = 0.4f;  // shares of a cell
constexpr float kGateSize = 0.9f;
constexpr float kFruitSize = 0.34f;
// The burst grows from the tree's size to this share more, fading as it goes.
constexpr float kBurstGrowth = 1.2f;
// Marks drawn at the same sorting order as their cell's sprites lie a little nearer the camera.
constexpr float kNearer = -0.01f;

void Place(engine::SpriteRenderer& sprite, engine::Vector3 at, float degrees, float scale) {
    sprite.transform().SetLocalPosition(at);
    sprite.transform().SetLocalRotation(degrees);
    sprite.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void BoardView::SyncBelt(Cell& cell) {
    const Board& bd = *cell.board;
    const ConveyerBeltPanel* belt = bd.ConveyerBelt();
    GimmickMarks& marks = cell.marks;
    // Without a belt the flip is set back to false, so a floor mirrored earlier does not stay so.
    cell.floor->SetFlipY(belt != nullptr && belt->m_Mirrored);
    const float cellSize = MatchDefine::BoardWidth;
    // The order pairs each arrow with the renderer at the same index in beltArrows. Without a belt
    // all three are null, and the loop switches their renderers off.
    const std::array<const ConveyerBeltPanel::Mark*, 3> arrows = {
        belt ? &belt->m_Active_1_1 : nullptr, belt ? &belt->m_Active_1_2 : nullptr,
        belt ? &belt->m_Active_2_1 : nullptr};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        engine::SpriteRenderer& sprite = *marks.beltArrows[i];
        const bool shown = arrows[i] != nullptr && arrows[i]->m_Shown;
        sprite.SetEnabled(shown);
        if (!shown) continue;
        sprite.SetSprite("panel_conveyerbelt_arrow");
        Place(sprite, arrows[i]->m_LocalPosition, arrows[i]->m_LocalRotation,
              FitScale(sprite, cellSize * kArrowSize));
    }
    const bool gate = belt != nullptr && belt->m_Particle.m_Shown;
    marks.beltGate->SetEnabled(gate);
    if (gate) {
        marks.beltGate->SetSprite("panel_conveyerbelt_gate");
        Place(*marks.beltGate, belt->m_Particle.m_LocalPosition, belt->m_Particle.m_LocalRotation,
              FitScale(*marks.beltGate, cellSize * kGateSize));
    }

    // The end's own piece slides out of sight under the end's mask; its copy comes in at the
    // start the same way.
    const Item* leaving = bd.CoveyerItem.get();
    // Taking off the board's position makes this local to the cell, as both Hides and Place use it
    // here. The zero vector is never drawn, since a null piece fails the test below.
    const engine::Vector3 local =
        leaving ? leaving->m_Position - bd.GetBoardPos() : engine::Vector3{};
    const bool shown =
        leaving != nullptr && leaving->IsVisible() && belt != nullptr && !belt->Hides(local);
    marks.leaving->SetEnabled(shown);
    if (!shown) return;
    marks.leaving->SetSprite(PieceSpriteName(*leaving));
    Place(*marks.leaving, local, leaving->m_Angle,
          FitScale(*marks.leaving, cellSize * kFill) * leaving->m_Scale);
}

void BoardView::SyncTree(Cell& cell) {
    const Board& bd = *cell.board;
    // The panel sprite is switched off only if the tree is the top panel, so another panel lying
    // over it still shows.
    const auto* tree = bd.GetPanel<OrvaneTreePanel>();
    GimmickMarks& marks = cell.marks;
    // The tree's other cells show none of it: the head draws it whole.
    if (tree != nullptr && bd.m_ListPanel.back().get() == tree) cell.panel->SetEnabled(false);
    // The four cells share one tree, whose m_Board is the head cell, so this holds for one of them
    // only.
    const bool head = tree != nullptr && tree->m_Board == &bd && tree->IsVisible();
    const float cellSize = MatchDefine::BoardWidth;
    marks.tree->SetEnabled(head);
    if (head) {
        marks.tree->SetSprite("panel_orvanetree");
        Place(*marks.tree, OrvaneTreePanel::kTreeCentre, 0,
              FitScale(*marks.tree, cellSize * 2) * tree->m_Scale);
    }
    for (std::size_t i = 0; i < marks.fruits.size(); ++i) {
        engine::SpriteRenderer& sprite = *marks.fruits[i];
        // Testing head first keeps a null tree from being read. m_ListOrvane needs an entry for
        // every fruit renderer.
        const bool shown = head && tree->m_ListOrvane[i].m_Shown;
        sprite.SetEnabled(shown);
        if (!shown) continue;
        const OrvaneTreePanel::Fruit& fruit = tree->m_ListOrvane[i];
        sprite.SetSprite("panel_orvanetree_fruit");
        Place(sprite, fruit.m_LocalPosition, 0,
              FitScale(sprite, cellSize * kFruitSize) * fruit.m_Scale);
    }
    const bool burst = head && tree->GenerateEffect.m_Active;
    marks.burst->SetEnabled(burst);
    if (!burst) return;
    const float progress = tree->GenerateEffect.m_Progress;
    marks.burst->SetSprite("panel_orvanetree_burst");
    marks.burst->SetColor({1, 1, 1, 1 - progress});
    engine::Vector3 at = OrvaneTreePanel::kTreeCentre;
    at.z += kNearer;
    // At progress 0.5 the burst is 2 * (1 + 1.2 * 0.5) = 3.2 cells wide, turned 22.5 degrees and
    // half transparent.
    Place(*marks.burst, at, progress * 45.0f,
          FitScale(*marks.burst, cellSize * 2 * (1 + kBurstGrowth * progress)));
}
