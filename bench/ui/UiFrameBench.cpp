// One frame of a busy stage screen drawn through the scene layer, headless on the software
// renderer at 720 x 1280: a 9 x 9 board of piece sprites, 200 widgets (HUD frames, gauges,
// buttons, icons and small sparkles), 10 labels and a particle system of 500 particles.
// Target: under 8 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/view/BoardArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "engine/view/Graphics.h"
#include "engine/view/ParticleSystem.h"
#include "engine/view/SpriteRenderer.h"

namespace engine {
namespace {

// Total of sprites on the HUD panel. The named widgets count towards it and sparkles supply the
// rest; labels come on top.
constexpr int kWidgets = 200;

void BuildBoard() {
    auto* camera = GameObject::Create("WorldCamera")->AddComponent<Camera>();
    camera->SetOrthographicSize(6.4f);
    camera->SetCullingMask(Layers::Mask(Layers::Default));
    camera->SetBackgroundColor(Color::FromBytes(26, 28, 54));
    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition({0, -0.4f, 0});
    // Subtracting 4 from column and row centres the grid on the board object: cell 40 sits at its
    // origin, cell 0 at (-3.04, -3.04) and cell 80 at (3.04, 3.04).
    for (int cell = 0; cell < 81; ++cell) {
        GameObject* piece = GameObject::Create("Cell" + std::to_string(cell), board);
        // The remainder plus one cycles through the names item_01 to item_06.
        piece->AddComponent<SpriteRenderer>()->SetSprite("item_0" + std::to_string(cell % 6 + 1));
        piece->transform().SetLocalPosition({(static_cast<float>(cell % 9) - 4) * 0.76f,
                                             (static_cast<float>(cell / 9) - 4) * 0.76f, 0});
        piece->transform().SetLocalScale({0.75f, 0.75f, 1});
    }
}

// Adds one sprite under the parent, using the sprite's name for the object as well. The position
// is local to the parent. The returned pointer lets the caller adjust fill or colour afterwards.
UISprite* Widget(GameObject& parent, const char* sprite, Vector2 at, Vector2 size, int depth,
                 UISpriteType type = UISpriteType::Simple) {
    UISprite* widget = UITools::AddSprite(parent, sprite, sprite, size, depth);
    widget->SetType(type);
    widget->transform().SetLocalPosition(at);
    return widget;
}

// Builds everything on a single panel in a fixed order: named widgets, then sparkles up to the
// total, then labels. Adding labels before the children are counted would reduce the number of
// sparkles.
void BuildHud(GameObject& root) {
    GameObject& hud = UITools::AddPanel(root, "Hud", 1)->gameObject();
    Widget(hud, "popup_frame_blue", {0, 528}, {700, 210}, 0, UISpriteType::Sliced);
    Widget(hud, "icon_moves", {-270, 528}, {120, 120}, 1);
    Widget(hud, "gauge_gray", {10, 470}, {300, 36}, 1, UISpriteType::Sliced);
    // Same place and size as the grey gauge but one depth higher, so the grey one stands for the
    // unfilled 38 percent.
    UISprite* gauge = Widget(hud, "gauge_yellow", {10, 470}, {300, 36}, 2, UISpriteType::Filled);
    gauge->SetFillAmount(0.62f);
    // The stars stand at x = -60, 10 and 80, centred on the gauge's x of 10.
    for (int i = 0; i < 3; ++i)
        Widget(hud, "scoreStar", {-60.0f + 70 * static_cast<float>(i), 470}, {40, 40}, 3);
    // A radial fill, so the frame also contains a partly filled sprite that is not cut as a plain
    // bar.
    UISprite* booster = Widget(hud, "icon_booster", {200, 528}, {84, 84}, 1, UISpriteType::Filled);
    booster->SetFillMethod(FillMethod::Radial360);
    booster->SetFillOrigin(FillOrigin::Top);
    booster->SetFillAmount(0.7f);
    // i % 2 picks the column and i / 2 the row, giving x = 280 or 332 and y = 560 or 504.
    for (int i = 0; i < 4; ++i)
        Widget(hud, "Mission_LB",
               {280.0f + 52 * static_cast<float>(i % 2), 560.0f - 56 * static_cast<float>(i / 2)},
               {48, 48}, 1);
    const char* buttons[] = {"btn_play_green", "btn_shop", "button_close_red"};
    for (int i = 0; i < 3; ++i)
        Widget(hud, buttons[i], {-220.0f + 220 * static_cast<float>(i), -345}, {210, 88}, 1);
    for (int i = 0; i < 4; ++i)
        Widget(hud, "icon_gamecenter", {-270.0f + 180 * static_cast<float>(i), -430}, {80, 80}, 1);
    // Seven frames in two columns, 40 apart from y = -500 down; the seventh stands alone in the
    // left column at -620.
    for (int i = 0; i < 7; ++i)
        Widget(hud, "frame_label_white",
               {i % 2 == 0 ? -175.0f : 175.0f, -500.0f - 40 * static_cast<float>(i / 2)}, {340, 38},
               1, UISpriteType::Sliced);
    // Small sparkles down both sides make up a busy screen's widget count.
    const int made = static_cast<int>(hud.childCount());
    // The code above makes 26 widgets, which leaves 174 sparkles. Adding or removing a named
    // widget changes this number, not the total.
    for (int i = 0; i < kWidgets - made; ++i) {
        UISprite* sparkle = Widget(
            hud, "star_sparkle",
            {i % 2 == 0 ? -351.0f : 351.0f, 390.0f - 16 * static_cast<float>(i / 2)}, {14, 14}, 0);
        sparkle->SetColor(Color::FromBytes(150, 140, 110));
    }
    // The strings span Hangul, Latin, kana, Han, Devanagari, Arabic and Cyrillic, so the labels
    // include right-to-left and joined scripts.
    const char* texts[] = {"스테이지 12",     "Score 1,234,567",  "ステージクリア！",
                           "關卡完成",        "स्तर पूरा हुआ",       "اكتملت المرحلة",
                           "Уровень пройден", "Stufe geschafft!", "Poziom ukończony",
                           "Niveau terminé !"};
    for (int i = 0; i < 10; ++i) {
        // Depth 5 is above the widgets' highest depth of 3. The first two labels are larger and
        // outlined, the others smaller with a shadow.
        UILabel* label = UITools::AddLabel(hud, "Label", texts[i], i < 2 ? 36 : 24, 5);
        label->SetEffect(i < 2 ? TextEffect::Outline : TextEffect::Shadow,
                         Color::FromBytes(20, 30, 80));
        label->transform().SetLocalPosition(
            i < 3 ? Vector3{0, 580.0f - 50 * static_cast<float>(i), 0}
                  : Vector3{i % 2 == 0 ? -175.0f : 175.0f,
                            -500.0f - 40 * static_cast<float>((i - 3) / 2), 0});
    }
}

// Keeps the particle load steady: with no emission over time, no speed and a lifetime of 100, the
// 500 particles come from the one burst and stay where they appear. The burst is last so that the
// settings are in place when it runs.
void BuildParticles() {
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->main().startLifetime = ParticleRange::Constant(100);
    sparks->main().startSize = ParticleRange::Constant(0.18f);
    sparks->main().startSpeed = ParticleRange::Constant(0);
    sparks->main().startColor = ParticleColor::Solid({1, 0.8f, 0.4f, 0.8f});
    sparks->emission().rateOverTime = 0;
    sparks->shape() = {ParticleShape::Kind::Box, 0, {5, 5, 0}};
    sparks->textureSheet().sprite = "particle_glow";
    sparks->Emit(500);
}

// Times the render call alone. The engine is not stepped inside the loop, so the scene's logic
// does not advance between iterations.
void BM_DrawStageFrame(benchmark::State& state) {
    Engine::Reset();
    Engine::Init({.headless = true});
    std::unique_ptr<Graphics> graphics = Graphics::Create({.headless = true});
    if (!graphics) {
        state.SkipWithError("no headless renderer");
        return;
    }
    // Must precede the first step, which already draws sprites by name.
    BoardArt::Register(graphics->sprites().placeholderArt());
    BuildBoard();
    GameObject* root = UITools::CreateRoot();
    BuildHud(*root);
    BuildParticles();
    // One step runs Start and the first draw, which makes every texture.
    Engine::Step();
    RenderSystem& system = graphics->renderSystem();
    for (auto _ : state) system.RenderFrame();
    state.counters["drawables"] = system.drawCount();
    // The graphics object is still alive here, as its pointer is released when the function
    // returns.
    Engine::Reset();
}
BENCHMARK(BM_DrawStageFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
