/*
 * Draws one fixed, busy game screen: a HUD, a board full of pieces, a bottom bar, labels in
 * several scripts and a cloud of particles. The constructor looks up the sprites once and lays out
 * items and labels; Draw then paints the items in list order, puts the particles in between at
 * `boardItems_`, and paints the labels last. Only the particles depend on the time passed in, so
 * equal times give the same layout.
 */
#include "demo/DemoFrame.h"

#include <cmath>

#include "board/view/BoardSpriteName.h"
#include "engine/render/NumberFormat.h"

namespace demo {

using namespace engine;

namespace {

constexpr Vector2 kBoardOrigin{18, 250};

// Colours run from 1 to 6: x 3, y 2 gives 7 % 6 + 1 = 2. A step right moves the colour on by one
// and a step down by two, so direct neighbours differ.
std::string PieceSpriteName(int x, int y) {
    const int colour = (x + 2 * y) % 6 + 1;
    // Each row of the left part shows one kind.
    static constexpr ItemType kRows[] = {ItemType::Normal, ItemType::Line_X, ItemType::Line_Y,
                                         ItemType::Line_C, ItemType::Bomb,   ItemType::Butterfly};
    // This test must come before the lookups below, since `kRows` has only six entries.
    if (x >= 6 || y >= 6) return BoardSpriteName::OfPiece(ItemType::Normal, colour);
    if (y == 0 && x == 5) return BoardSpriteName::OfPiece(ItemType::Rainbow, colour);
    const std::string name = BoardSpriteName::OfPiece(kRows[y], colour);
    return kRows[y] == ItemType::Butterfly ? name + "_01" : name;
}

}  // namespace

// The order of the Add calls is the drawing order, so what is added later covers what came before:
// floor, then pieces, then cages.
DemoFrame::DemoFrame(Renderer& renderer, SpriteLibrary& sprites, TextRenderer& text)
    : renderer_(renderer), sprites_(sprites), text_(text) {
    for (int i = 0; i < kCells; ++i)
        pieceNames_[i] = PieceSpriteName(i % kBoardSize, i / kBoardSize);

    // HUD
    Add("popup_frame_blue", {360, 112}, {700, 210}, Mode::Sliced);
    Add("icon_moves", {90, 112}, {120, 120});
    // The yellow gauge lies exactly over the grey one and is filled to 0.62 from the left, so the
    // grey shows through as the empty rest.
    Add("gauge_gray", {370, 170}, {300, 36}, Mode::Sliced);
    Add("gauge_yellow", {370, 170}, {300, 36}, Mode::Filled,
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.62f});
    for (int i = 0; i < 3; ++i)
        Add("scoreStar" + std::to_string(i + 1), {300.0f + i * 70, 170}, {40, 40});
    Add("icon_booster", {560, 112}, {84, 84}, Mode::Filled,
        {FillMethod::Radial360, FillOrigin::Top, true, 0.7f});
    const char* goals[] = {"item_01", "Mission_LB", "panel_bread_01", "Food_03"};
    // A grid two wide: goal 3 lands at x 692, y 136.
    for (int i = 0; i < 4; ++i)
        Add(goals[i], {640.0f + (i % 2) * 52, 80.0f + (i / 2) * 56}, {48, 48});
    // Board floor, pieces and the gimmicks over them.
    for (int i = 0; i < kCells; ++i) {
        const int x = i % kBoardSize, y = i / kBoardSize;
        Add((x + y) % 2 == 0 ? "panel_default_0" : "panel_default_1", CellCenter(i),
            {kCellSize, kCellSize});
    }
    for (int i = 0; i < kCells; ++i) {
        // Items keep pointers to the library's sprites, so those must stay valid as long as this
        // frame is drawn.
        items_.push_back({&sprites_.Get(pieceNames_[i]),
                          {CellCenter(i), {kCellSize - 4, kCellSize - 4}},
                          Mode::Simple,
                          {}});
    }
    for (int cell : {60, 61, 70})
        Add("panel_lolly_cage_01", CellCenter(cell), {kCellSize, kCellSize});
    Add("panel_ice_cage_02", CellCenter(71), {kCellSize, kCellSize});
    // Index of the first item after the board. Draw inserts the particles here, over the pieces
    // and under the bottom bar.
    boardItems_ = items_.size();
    // Bottom bar
    Add("btn_play_green", {140, 985}, {220, 88});
    Add("btn_shop", {360, 985}, {200, 88});
    Add("button_close_red", {580, 985}, {200, 88});
    const char* icons[] = {"icon_gamecenter", "gold_01", "item_donut", "pvp_ticket"};
    for (int i = 0; i < 4; ++i) Add(icons[i], {90.0f + i * 180, 1070}, {80, 80});
    for (int i = 0; i < 7; ++i)
        Add("frame_label_white", {i % 2 == 0 ? 185.0f : 535.0f, 1140.0f + (i / 2) * 40.0f},
            {340, 38}, Mode::Sliced, {}, Color::FromBytes(90, 95, 130));
    // Faint sparkles behind everything bring the widget count to a busy screen's.
    std::vector<Item> sparkles;
    const Sprite& sparkle = sprites_.Get("star_sparkle");
    // Pieces do not count as widgets, hence the subtraction of `kCells`. If the screen already has
    // `kWidgets` of them, no sparkle is added.
    for (int i = 0; static_cast<int>(items_.size() + sparkles.size()) - kCells < kWidgets; ++i) {
        // Sparkles alternate between the left and right edge, each pair 16 lower than the last:
        // number 4 sits at x 9, y 282.
        const float x = i % 2 == 0 ? 9.0f : 711.0f;
        sparkles.push_back({&sparkle, {{x, 250.0f + (i / 2) * 16.0f}, {14, 14}}, Mode::Simple, {}});
        sparkles.back().params.color = Color::FromBytes(150, 140, 110);
    }
    // Going to the front of the list puts the sparkles behind everything else. It also shifts
    // every index, so `boardItems_` has to grow by the same number.
    items_.insert(items_.begin(), sparkles.begin(), sparkles.end());
    boardItems_ += sparkles.size();
    widgetCount_ = static_cast<int>(items_.size()) - kCells;

    TextStyle title;
    title.size = 40;
    title.bold = true;
    title.effect = TextEffect::Outline;
    title.effectColor = Color::FromBytes(20, 30, 80);
    title.outlineWidth = 3;
    title.align = TextAlign::Center;
    labels_.push_back({"스테이지 12", title, {370, 60}});
    // Copied from the title, so it keeps the bold face, centring and effect colour; only the size
    // and the effect change.
    TextStyle score = title;
    score.size = 30;
    score.effect = TextEffect::Shadow;
    labels_.push_back({"Score " + NumberFormat::FormatN0(1234567), score, {370, 112}});
    TextStyle plain;
    plain.size = 24;
    plain.color = Color::FromBytes(255, 245, 200);
    plain.effect = TextEffect::Shadow;
    plain.align = TextAlign::Center;
    labels_.push_back({"ステージクリア！", plain, {360, 215}});
    const char* bottom[] = {"關卡完成 / 关卡完成", "स्तर पूरा हुआ",       "اكتملت المرحلة",
                            "Уровень пройден",     "Stufe geschafft!", "Poziom ukończony",
                            "Niveau terminé !"};
    // Same positions as the seven white frames above, so each text is paired with its frame;
    // change both loops together.
    for (int i = 0; i < 7; ++i)
        labels_.push_back(
            {bottom[i], plain, {i % 2 == 0 ? 185.0f : 535.0f, 1140.0f + (i / 2) * 40.0f}});

    particle_ = &sprites_.Get("particle_glow");
    particles_.Reserve(kParticles);
}

Vector2 DemoFrame::CellCenter(int cell) const {
    const int x = cell % kBoardSize, y = cell / kBoardSize;
    // The half step moves from the cell's corner to its centre, so cell 0 lies half a cell right
    // of and below `kBoardOrigin`.
    return kBoardOrigin + Vector2{(x + 0.5f) * kCellSize, (y + 0.5f) * kCellSize};
}

void DemoFrame::Add(const std::string& sprite, Vector2 position, Vector2 size, Mode mode,
                    FillParams fill, Color color) {
    Item item{&sprites_.Get(sprite), {position, size}, mode, fill};
    item.params.color = color;
    items_.push_back(item);
}

void DemoFrame::DrawItem(const Item& item) {
    switch (item.mode) {
        case Mode::Simple:
            renderer_.DrawSprite(*item.sprite, item.params);
            break;
        case Mode::Sliced:
            renderer_.DrawSliced(*item.sprite, item.params);
            break;
        case Mode::Filled:
            renderer_.DrawFilled(*item.sprite, item.params, item.fill);
            break;
    }
}

void DemoFrame::BuildParticles(float time) {
    particles_.Clear();
    // Two bursts on the board, spread on a golden-angle spiral so the frame is the same
    // every run.
    const Vector2 centers[2] = {CellCenter(40), CellCenter(20)};
    constexpr float kGoldenAngle = 2.39996323f;
    for (int i = 0; i < kParticles; ++i) {
        const Vector2 c = centers[i % 2];
        // Even and odd particles belong to different bursts, so `k` is the place within one burst:
        // particle 7 is number 3 of the second.
        const float k = static_cast<float>(i / 2);
        const float angle = k * kGoldenAngle + time;
        // The square root keeps the density even as the spiral widens. Number 4 starts at radius
        // 24 and is at 31.2 when `time` is 1.
        const float radius = 12.0f * std::sqrt(k) * (1.0f + 0.3f * time);
        const Color colour = BoardSpriteName::PieceColor(i % 6 + 1);
        // Round glows need no spin; unrotated quads also take the software renderer's fast path.
        particles_.AddQuad(c + Vector2{std::cos(angle), std::sin(angle)} * radius, {18, 18}, 0,
                           {colour.r, colour.g, colour.b, 0.8f});
    }
}

void DemoFrame::Draw(float time) {
    renderer_.Clear(Color::FromBytes(26, 28, 54));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // The particles go out as one draw call just before the first bottom bar item. At least
        // one item must follow the board, or this index is never reached.
        if (i == boardItems_) {
            BuildParticles(time);
            renderer_.DrawGeometry(particle_->texture.get(), particles_, BlendMode::Additive);
        }
        DrawItem(items_[i]);
    }
    for (const Label& label : labels_) {
        const auto rendered = text_.Render(label.text, label.style);
        // A label that gives no picture is skipped and the others are still drawn.
        if (!rendered) continue;
        DrawParams params;
        params.position = label.position;
        // Uses the rendered picture's own size, so the text is not stretched.
        params.size = {static_cast<float>(rendered->width), static_cast<float>(rendered->height)};
        renderer_.DrawSprite(rendered->AsSprite(), params);
    }
}

}  // namespace demo
