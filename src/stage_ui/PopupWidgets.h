#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class GameData;

// Widgets and table reads the popups share.
class PopupWidgets {
public:
    // Dark text of the popups' white windows.
    static constexpr engine::Color TextColor = engine::Color::FromBytes(40, 48, 72);

    // An empty label in the popups' text colour at `at`.
    static engine::UILabel* AddText(engine::GameObject& parent, std::string name, int size,
                                    engine::Vector2 at, int depth = 4);
    // The player's gold under the window: a dark bar with a coin; answers its label.
    static engine::UILabel* AddMoneyBar(engine::GameObject& parent, float y, std::string labelName);
    // Bold, outlined captions on every button under `root`, to read on their light tops.
    static void StyleButtonLabels(engine::GameObject& root);
    // Gold of row `row` of the item-price table; 0, logged for `who`, when there is none.
    static int BuyPrice(int row, std::string_view who);
    // The text of a text-table row in the player's language.
    static std::string Text(int row);
    // A popup's bold title label at height `y`.
    static engine::UILabel* AddTitle(engine::GameObject& parent, std::string name, int size,
                                     float y);
    // The application root's progress data; none without a root.
    static GameData* Progress();
    // The popup's white window, centred.
    static engine::UISprite* AddWindow(engine::GameObject& parent, engine::Vector2 size);
    // A button at `at` with an empty caption; answers the caption label.
    static engine::UILabel* AddCaptionButton(engine::GameObject& parent, std::string name,
                                             std::string sprite, engine::Vector2 size,
                                             engine::Vector2 at);
};
