/*
 * Builds a small screen in code: a camera, then a UI root, a window panel under it and the widgets
 * inside the window. Helpers hang labels and the stage list under the window, while the shop
 * button goes straight under the root. The list has far fewer row objects than stages, so a row
 * gets its number, tint and star from a callback that receives the index it stands for.
 */
#include "demo/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWrapContent.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"

namespace demo {

using namespace engine;

namespace {

// Six rows of 90 units span 540, while the clip is 300 high and can touch five rows at most, so at
// least one row is out of sight and free to be reused.
constexpr int kStages = 30;
constexpr int kRows = 6;
constexpr int kRowHeight = 90;

UILabel* Label(GameObject& parent, const std::string& name, const std::string& text, int size,
               Vector2 at, Color color = Color::white()) {
    UILabel* label = UITools::AddLabel(parent, name, text, size, 5);
    label->transform().SetLocalPosition(at);
    label->SetColor(color);
    label->SetAlignment(TextAlign::Center);
    label->SetEffect(TextEffect::Outline, Color::FromBytes(30, 40, 70));
    return label;
}

// The clip, the collider and the scroll view sit on one panel; the rows hang from a separate
// content object, which the wrapping component works on.
void BuildStageList(GameObject& window) {
    UIPanel* list = UITools::AddPanel(window, "StageList", 2);
    list->transform().SetLocalPosition({0, -250, 0});
    list->SetClipping(UIClipping::Clip);
    list->SetClipRegion({0, 0}, {560, 300});
    // The collider has the size of the clip region, so the area that takes input matches the area
    // that is seen.
    list->gameObject().AddComponent<BoxCollider2D>()->SetSize({560, 300});
    list->gameObject().AddComponent<UIScrollView>();

    GameObject* content = UITools::AddChild(list->gameObject(), "Content");
    // The clip's top edge is at 150, so the content starts at 150 - 45 = 105 and the first row's
    // 90-unit slot ends exactly at that edge.
    content->transform().SetLocalPosition({0, 150.0f - kRowHeight * 0.5f, 0});
    auto* wrap = content->AddComponent<UIWrapContent>();
    wrap->SetItemSize(kRowHeight);
    // Indices fall as the list goes down: 0 is the first stage and -29 the thirtieth.
    wrap->SetRange(-(kStages - 1), 0);
    for (int i = 0; i < kRows; ++i) {
        GameObject& row = UITools::AddSprite(*content, "Row_" + std::to_string(i), "frame_white",
                                             {540, kRowHeight - 10.0f}, 0)
                              ->gameObject();
        row.GetComponent<UISprite>()->SetType(UISpriteType::Sliced);
        row.transform().SetLocalPosition({0, -static_cast<float>(i * kRowHeight), 0});
        // The text stays empty here because the callback below writes it.
        UILabel* number = UITools::AddLabel(row, "Number", "", 34, 1);
        number->SetColor(Color::FromBytes(40, 50, 90));
        number->transform().SetLocalPosition({-150, 0, 0});
        UISprite* star = UITools::AddSprite(row, "Star", "star_yellow", {56, 56}, 1);
        star->transform().SetLocalPosition({200, 0, 0});
    }
    // Index 0 gives stage 1 and index -29 gives stage 30. A reused row still has the look of its
    // former stage, so tint and star are set both ways on each call. The child lookups depend on
    // the names given above.
    wrap->SetInitializeItem([](GameObject& row, int, int realIndex) {
        const int stage = 1 - realIndex;
        row.FindChild("Number")->GetComponent<UILabel>()->SetText("Stage " + std::to_string(stage));
        row.GetComponent<UISprite>()->SetColor(stage % 2 == 0 ? Color::FromBytes(220, 235, 255)
                                                              : Color::white());
        row.FindChild("Star")->SetActive(stage <= 12);
    });
}

}  // namespace

GameObject* DemoScene::Build() {
    auto* world = GameObject::Create("WorldCamera")->AddComponent<Camera>();
    world->SetOrthographicSize(6.4f);
    world->SetCullingMask(Layers::Mask(Layers::Default));
    world->SetBackgroundColor(Color::FromBytes(28, 36, 64));

    GameObject* root = UITools::CreateRoot();
    UIPanel* windowPanel = UITools::AddPanel(*root, "Window", 1);
    GameObject& window = windowPanel->gameObject();
    // The frame reaches 570 units up and down from the centre; the lowest widgets, the buttons at
    // -480, end at -525.
    UISprite* frame = UITools::AddSprite(window, "Frame", "popup_sky", {640, 1140}, 0);
    frame->SetType(UISpriteType::Sliced);

    Label(window, "Title", "Pelorin", 64, {0, 490}, Color::FromBytes(255, 240, 170));
    Label(window, "Korean", "스테이지 12 클리어!", 40, {0, 400});
    Label(window, "Japanese", "ステージクリア！\\nおめでとう", 36, {0, 305});
    Label(window, "Russian", "Уровень пройден", 40, {0, 210});

    GameObject* board = UITools::AddChild(window, "Pieces");
    board->transform().SetLocalPosition({0, 70, 0});
    auto* grid = board->AddComponent<UIGrid>();
    grid->SetMaxPerLine(3);
    grid->SetCellSize({120, 110});
    grid->SetPivot(Pivot::Center);
    for (int colour = 1; colour <= 6; ++colour)
        UITools::AddSprite(*board, "Piece" + std::to_string(colour),
                           "item_0" + std::to_string(colour), {96, 96}, 2);
    // The layout has to follow the loop, as it places the children that exist by then: six pieces
    // at three per line make two lines.
    grid->Reposition();

    UISprite* gaugeBack = UITools::AddSprite(window, "GaugeBack", "gauge_gray", {500, 40}, 1);
    gaugeBack->SetType(UISpriteType::Sliced);
    gaugeBack->transform().SetLocalPosition({0, -55, 0});
    UISprite* gauge = UITools::AddSprite(window, "Gauge", "gauge_orange", {500, 40}, 2);
    gauge->SetType(UISpriteType::Filled);
    gauge->SetFillAmount(0.65f);
    gauge->transform().SetLocalPosition({0, -55, 0});

    BuildStageList(window);

    UIButton* ok = UITools::AddButton(window, "OkButton", "frame_green", {220, 90}, 3, "확인");
    ok->transform().SetLocalPosition({-130, -480, 0});
    UIButton* close =
        UITools::AddButton(window, "CloseButton", "frame_red", {220, 90}, 3, "Закрыть");
    close->transform().SetLocalPosition({130, -480, 0});
    // The outline goes to the child named "Label", which these two buttons have; the shop button
    // is made without text and is left out.
    for (UIButton* button : {ok, close})
        button->gameObject().FindChild("Label")->GetComponent<UILabel>()->SetEffect(
            TextEffect::Outline, Color::FromBytes(30, 40, 70));
    UIButton* shop = UITools::AddButton(*root, "ShopButton", "btn_Shop", {160, 64}, 10);
    shop->transform().SetLocalPosition({0, 0, 0});
    UISprite* shopSprite = shop->GetComponent<UISprite>();
    shopSprite->SetType(UISpriteType::Simple);
    // With the pivot in the top right corner, the two anchors below hold that corner 16 units
    // inside the screen's right and top edges.
    shopSprite->SetPivot(Pivot::TopRight);
    shopSprite->SetRightAnchor(UIAnchor::ToScreen(1, -16));
    shopSprite->SetTopAnchor(UIAnchor::ToScreen(1, -16));
    return root;
}

}  // namespace demo
