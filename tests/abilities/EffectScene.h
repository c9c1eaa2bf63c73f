#pragma once

#include <memory>
#include <optional>

#include "../match/StageScene.h"
#include "../match/TestStages.h"
#include "abilities/AbilitiesShell.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/LineEffect.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/view/BoardArt.h"
#include "engine/base/Random.h"
#include "engine/input/InputDriver.h"
#include "engine/render/PixelBuffer.h"
#include "engine/view/Graphics.h"
#include "engine/view/RenderSystem.h"
#include "engine/view/SpriteRenderer.h"
#include "match/view/BoardView.h"

// A headless stage scene drawn at 720x1280 with the placeholder art, the board of plain
// pieces in four colours, and the effect manager over it.
class EffectScene {
public:
    EffectScene() {
        graphics_ = engine::Graphics::Create({.headless = true});
        if (graphics_ != nullptr) BoardArt::Register(graphics_->sprites().placeholderArt());
        CreateAbilityObject();
        engine::Random::InitState(7);
        // Row 8 reads R R P R: one swap is left, so the idle board is not shuffled.
        Stage stage = TestStages::FourColours();
        for (std::size_t i : {72u, 73u, 75u}) stage.colors[i] = ColorType::RED;
        scene_.Runner().StartGame(stage);
        engine::Engine::Step();
    }
    bool ok() const { return graphics_ != nullptr; }

    MatchManager& Mgr() { return scene_.Mgr(); }
    EffectManager& Effects() { return *EffectManager::Instance; }
    Board* At(int x, int y) { return Mgr().GetBoard(x, y); }
    engine::Vector2 Screen(int x, int y) {
        return engine::InputDriver::ScreenPointOf(*scene_.Runner().View()->CellObject(At(x, y)))
            .value_or(engine::Vector2{});
    }
    static void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine::Engine::Step();
    }
    void Draw() { graphics_->renderSystem().RenderFrame(); }
    std::optional<engine::PixelBuffer> Picture() {
        Draw();
        return graphics_->renderer().ReadPixels();
    }

    // What the bomb-with-line combination shows once its shots fly from `center`: the row and
    // column beams through the three rows and columns around it and the two big shots.
    void BombLineShots(int cx, int cy, ColorType color) {
        const engine::Vector3 center = At(cx, cy)->GetBoardPos();
        for (int d = -1; d <= 1; ++d) {
            Effects().GetLineEffect()->LineXEffect(At(cx, cy + d)->GetBoardPos(), color);
            Effects().GetLineEffect()->LineYEffect(At(cx + d, cy)->GetBoardPos(), color);
        }
        LineEffect* shot = Effects().GetLineEffect();
        shot->LineShotBigEffect(center, color, LineEffect::LineType::LineX);
        shot->LineShotBigEffect(center, color, LineEffect::LineType::LineY);
        Effects().BigShotEffect(center);
    }

    // The heaviest board frame: the rainbow-with-rainbow clear of every cell at once, each
    // cell struck by a bolt and bursting, with every row and column beam and their shots live.
    void RainbowRainbowPeak() {
        EffectManager& e = Effects();
        Board* center = At(4, 4);
        const engine::Vector3 c = center->GetBoardPos();
        e.RainbowX2Effect(c);
        e.BombBigEffect(c);
        e.BonusItemChangeEffect(c);
        if (auto* piece = EffectManager::PieceRenderer(*center)) e.SignEffect(*piece, 0.6f, 1.0f);
        engine::GameObject* from = scene_.Runner().View()->CellObject(center);
        for (Board* bd : Mgr().m_ListBoard) {
            const ColorType color = bd->m_Item ? bd->m_Item->m_Color : ColorType::RED;
            e.BrustEffect(bd->GetBoardPos(), color, 2);
            e.RainbowPieceEffect(bd->GetBoardPos());
            if (bd == center) continue;
            engine::GameObject* to = scene_.Runner().View()->CellObject(bd);
            const float dis = engine::Vector3::Distance(c, bd->GetBoardPos());
            e.GetLightningEffect()->SetInfo(*from->FindChild("Item"), *to->FindChild("Item"), dis,
                                            1.0f, 0.5f);
        }
        for (int i = 0; i < 9; ++i) {
            const auto color = static_cast<ColorType>(1 + i % 6);
            e.GetLineEffect()->LineXEffect(At(4, i)->GetBoardPos(), color);
            e.GetLineEffect()->LineYEffect(At(i, 4)->GetBoardPos(), color);
        }
    }

private:
    StageScene scene_;
    std::unique_ptr<engine::Graphics> graphics_;
};
