/*
 * Builds the developer panel into the match scene and wires its buttons to the cheat components.
 * RegisterCheatPanel only stores a callback; the objects are made when that callback runs with
 * cheat mode on and a UI root present. Two transparent corner buttons feed presses to CheatStage,
 * which shows the hidden panel once they match its Command list. The panel's own buttons then go
 * through one handler that picks the action by button name.
 */
#include "services/CheatPanel.h"

#include <string>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "services/Cheat.h"
#include "services/CheatStage.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"

namespace {

// Above every screen and popup.
constexpr int kPanelDepth = 900;

// The box is a button that also carries a UIInput, and the input writes into the label placed
// inside that box. The returned input is what CheatStage later reads its text from.
engine::UIInput* AddField(engine::GameObject& panel, const std::string& name,
                          const std::string& caption, float y) {
    engine::UILabel* title = engine::UITools::AddLabel(panel, name + "Title", caption, 36, 2);
    title->transform().SetLocalPosition({-150, y});
    engine::UIButton* box = engine::UITools::AddButton(panel, name, "gauge_black", {260, 64}, 2);
    box->transform().SetLocalPosition({120, y});
    engine::UILabel* text = engine::UITools::AddLabel(box->gameObject(), "Text", "", 36, 3);
    auto* field = box->gameObject().AddComponent<engine::UIInput>();
    field->SetLabel(text);
    return field;
}

// A corner button that draws nothing but takes presses.
engine::GameObject* AddCorner(engine::GameObject& root, const std::string& name, float x) {
    engine::UIButton* button = engine::UITools::AddButton(root, name, "bg_white", {120, 120}, 1);
    button->transform().SetLocalPosition({x, 580});
    if (auto* sprite = button->gameObject().GetComponent<engine::UISprite>())
        sprite->SetColor(engine::Color{1, 1, 1, 0});
    return &button->gameObject();
}

// The layer holds the Cheat component, the corner buttons and the panel side by side. Only the
// panel is hidden, so the corners can still be pressed before it is shown.
void BuildCheatPanel(engine::GameObject& uiRoot) {
    engine::UIPanel* layer = engine::UITools::AddPanel(uiRoot, "Cheat", kPanelDepth);
    engine::GameObject& root = layer->gameObject();
    root.AddComponent<Cheat>();

    engine::GameObject* panel = engine::UITools::AddChild(root, "CheatStage");
    // Hidden before CheatStage is added, so the panel starts closed and waits for the press
    // sequence.
    panel->SetActive(false);
    engine::UISprite* back =
        engine::UITools::AddSprite(*panel, "Background", "bg_white", {640, 560}, 0);
    back->SetType(engine::UISpriteType::Sliced);
    back->SetColor(engine::Color::FromBytes(30, 30, 40, 230));
    auto* cheat = panel->AddComponent<CheatStage>();
    cheat->StageInput = AddField(*panel, "StageInput", "Stage", 170);
    cheat->TiemScaleInput = AddField(*panel, "TiemScaleInput", "Time scale", 80);
    // The unlock order is left, right, left, right. PushCommand compares the whole list, so the
    // length matters as well as the order.
    cheat->Command = {CheatStage::CommandID::Left, CheatStage::CommandID::Right,
                      CheatStage::CommandID::Left, CheatStage::CommandID::Right};

    const struct {
        const char* name;
        const char* caption;
        engine::Vector2 position;
    } buttons[] = {{"SubmitButton", "Submit", {-150, -40}},
                   {"ResetButton", "Reset", {150, -40}},
                   {"TestCase1Button", "Advert", {-150, -160}},
                   {"CloseButton", "Close", {150, -160}}};
    for (const auto& b : buttons) {
        engine::UIButton* button =
            engine::UITools::AddButton(*panel, b.name, "btn_blue", {260, 90}, 2, b.caption);
        button->transform().SetLocalPosition(b.position);
    }
    // The input boxes are buttons under this panel too, but their names match none of these tests,
    // so they run no action here. Renaming a button in the table above means changing its test
    // here as well.
    engine::UIButton::SetHandlerInChildren(*panel, [cheat, panel](const std::string& name) {
        if (name == "SubmitButton") cheat->SubmitCheat();
        if (name == "ResetButton") cheat->OnClickReSet();
        if (name == "TestCase1Button" && Cheat::Instance != nullptr) Cheat::Instance->TestCase1();
        if (name == "CloseButton") {
            cheat->OnClickClose();
            panel->SetActive(false);
        }
    });

    cheat->LeftButton = AddCorner(root, "CheatLeft", -300);
    cheat->RightButton = AddCorner(root, "CheatRight", 300);
    // Each corner passes its own transform, because PushCommand tells left from right by comparing
    // the pressed object with LeftButton and RightButton. Both must therefore be set before a
    // press arrives.
    for (engine::GameObject* corner : {cheat->LeftButton, cheat->RightButton}) {
        corner->GetComponent<engine::UIButton>()->SetHandler(
            [cheat, corner](const std::string&) { cheat->PushCommand(corner->transform()); });
    }
}

}  // namespace

void RegisterCheatPanel() {
    AddThreematchPart([](GameManager& root) {
        if (!root.isCheatModeOn) return;
        engine::GameObject* uiRoot = engine::GameObject::Find("/UI Root");
        if (uiRoot == nullptr) {
            Debug::LogError("Cheat: the scene has no UI root");
            return;
        }
        BuildCheatPanel(*uiRoot);
    });
}
