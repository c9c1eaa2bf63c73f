#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/GeometryBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace demo {

// A stage-like frame made only of backend draw calls: a 9 x 9 board of pieces (every
// colour and special kind), HUD widgets, labels in the game's languages and a particle
// burst. Used to check and to time the renderer without the scene layer; the board's
// placeholder art must be registered with the sprite library for the pieces.
class DemoFrame {
public:
    static constexpr int kBoardSize = 9;
    static constexpr int kCells = kBoardSize * kBoardSize;
    static constexpr int kWidgets = 200;
    static constexpr int kLabels = 10;
    static constexpr int kParticles = 500;
    static constexpr float kCellSize = 76;

    DemoFrame(engine::Renderer& renderer, engine::SpriteLibrary& sprites,
              engine::TextRenderer& text);

    // Clears and draws the whole frame; `time` moves the particles. Does not present.
    void Draw(float time = 0);

    const std::string& PieceName(int cell) const { return pieceNames_[cell]; }
    engine::Vector2 CellCenter(int cell) const;
    int WidgetCount() const { return widgetCount_; }
    int LabelCount() const { return static_cast<int>(labels_.size()); }

private:
    enum class Mode { Simple, Sliced, Filled };
    struct Item {
        const engine::Sprite* sprite;
        engine::DrawParams params;
        Mode mode = Mode::Simple;
        engine::FillParams fill;
    };
    struct Label {
        std::string text;
        engine::TextStyle style;
        engine::Vector2 position;
    };

    void Add(const std::string& sprite, engine::Vector2 position, engine::Vector2 size,
             Mode mode = Mode::Simple, engine::FillParams fill = {},
             engine::Color color = engine::Color::white());
    void DrawItem(const Item& item);
    void BuildParticles(float time);

    engine::Renderer& renderer_;
    engine::SpriteLibrary& sprites_;
    engine::TextRenderer& text_;
    std::array<std::string, kCells> pieceNames_;
    // Drawn in order; the particles go over the first `boardItems_` of them.
    std::vector<Item> items_;
    std::size_t boardItems_ = 0;
    int widgetCount_ = 0;
    std::vector<Label> labels_;
    const engine::Sprite* particle_ = nullptr;
    engine::GeometryBatch particles_;
};

}  // namespace demo
