/*
 * Builds the labels, buttons and backgrounds that popups are assembled from, and reads their
 * texts, prices and progress data. The builders add children to a parent the caller supplies and
 * hand back the piece the caller goes on to fill. Depths fix the stacking: window 1, money bar 2,
 * coin and buttons 3, text 4 by default. The class holds no state of its own; table reads go to
 * TableDataManager and progress to GameManager.
 */
#include "stage_ui/PopupWidgets.h"

#include <cstddef>
#include <utility>

#include "data/Debug.h"
#include "data/TableDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "shell/GameManager.h"

engine::UILabel* PopupWidgets::AddText(engine::GameObject& parent, std::string name, int size,
                                       engine::Vector2 at, int depth) {
    engine::UILabel* label = engine::UITools::AddLabel(parent, std::move(name), "", size, depth);
    label->SetColor(TextColor);
    label->transform().SetLocalPosition({at.x, at.y, 0});
    return label;
}

engine::UILabel* PopupWidgets::AddMoneyBar(engine::GameObject& parent, float y,
                                           std::string labelName) {
    using engine::UITools;
    // Bar, coin and label hang under one object, so moving that object moves all three.
    engine::GameObject* money = UITools::AddChild(parent, "MoneyBar");
    money->transform().SetLocalPosition({0, y, 0});
    UITools::AddSprite(*money, "MoneyBarBg", "gauge_black", {300, 64}, 2)
        ->SetType(engine::UISpriteType::Sliced);
    UITools::AddSprite(*money, "MoneyBarIcon", "gold_coin", {56, 56}, 3)
        ->transform()
        .SetLocalPosition({-130, 0, 0});
    // Shows 0 until the caller writes the real amount into the returned label.
    return UITools::AddLabel(*money, std::move(labelName), "0", 34, 4);
}

// Styles only what exists at the time of the call, so run it after the buttons are added.
void PopupWidgets::StyleButtonLabels(engine::GameObject& root) {
    for (engine::UIButton* button : root.GetComponentsInChildren<engine::UIButton>(true)) {
        for (engine::UILabel* label :
             button->gameObject().GetComponentsInChildren<engine::UILabel>(true)) {
            label->SetBold(true);
            label->SetEffect(engine::TextEffect::Outline, TextColor);
        }
    }
}

engine::UILabel* PopupWidgets::AddTitle(engine::GameObject& parent, std::string name, int size,
                                        float y) {
    // Centred on x 0, at AddText's default depth.
    engine::UILabel* label = AddText(parent, std::move(name), size, {0, y});
    label->SetBold(true);
    return label;
}

GameData* PopupWidgets::Progress() {
    // Points into the GameManager instance, which keeps ownership; callers must not delete it.
    return GameManager::Instance != nullptr ? &GameManager::Instance->m_GameData : nullptr;
}

std::string PopupWidgets::Text(int row) {
    return TableDataManager::Instance()->GetLocalizeText(row);
}

engine::UISprite* PopupWidgets::AddWindow(engine::GameObject& parent, engine::Vector2 size) {
    engine::UISprite* window = engine::UITools::AddSprite(parent, "Window", "popup_white", size, 1);
    window->SetType(engine::UISpriteType::Sliced);
    return window;
}

engine::UILabel* PopupWidgets::AddCaptionButton(engine::GameObject& parent, std::string name,
                                                std::string sprite, engine::Vector2 size,
                                                engine::Vector2 at) {
    engine::UIButton* button =
        engine::UITools::AddButton(parent, std::move(name), std::move(sprite), size, 3, " ");
    button->transform().SetLocalPosition({at.x, at.y, 0});
    // Finds the caption by child name, so the name here must match the one AddButton gives its
    // label.
    return button->gameObject().FindChild("Label")->GetComponent<engine::UILabel>();
}

int PopupWidgets::BuyPrice(int row, std::string_view who) {
    const auto& rows = TableDataManager::Instance()->m_buyprice;
    // With 5 rows, 0 to 4 pass, while -1 and 5 are logged and cost 0.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        Debug::LogError(std::string(who) + ": no item-price row " + std::to_string(row));
        return 0;
    }
    return rows[static_cast<std::size_t>(row)].buyprice;
}
