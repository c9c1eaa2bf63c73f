/*
 * Shows how many stars the player lacks for a gate and sells its opening for gold. Awake builds
 * the widgets, then Init fills the texts, reads the price into unlockgold and shows the gold and
 * star counts. UnlockClick charges that stored price, so Init must have run before a click; it
 * records the purchase in GameManager's unLockGoldCheck and closes the popup.
 */
#include "popups/GateWayPop.h"

#include <string>

#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/render/NumberFormat.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "popups/Parent_Pop.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/PopupWidgets.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/WorldMapUI.h"

namespace {

constexpr int kTitleRow = 11;
constexpr int kInfo1Row = 12;
constexpr int kInfo2Row = 13;
constexpr int kButtonRow = 14;
// Goes to BuyPrice, while the rows above go to Text, so sharing the number 13 with kInfo2Row is no
// clash.
constexpr int kUnlockPriceRow = 13;

}  // namespace

void GateWayPop::Awake() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {580, 660});
    title = PopupWidgets::AddTitle(self, "title", 52, 260);
    UITools::AddSprite(self, "StarIcon", "result_star_gold", {96, 96}, 3)
        ->transform()
        .SetLocalPosition({-60, 150, 0});
    NeedStar_label = PopupWidgets::AddText(self, "NeedStar_label", 56, {50, 150});
    info1 = PopupWidgets::AddText(self, "info1", 30, {0, 50});
    info1->SetMaxWidth(500);
    info2 = PopupWidgets::AddText(self, "info2", 30, {0, -30});
    info2->SetMaxWidth(500);
    btn = PopupWidgets::AddCaptionButton(self, "UnlockClick", "frame_green", {300, 120}, {0, -170});
    // Raises the caption inside the button to make room for the coin and the price below it.
    btn->transform().SetLocalPosition({0, 22, 0});
    // Relies on the AddCaptionButton call above having made a child with exactly this name.
    engine::GameObject& unlock = *self.FindChild("UnlockClick");
    UITools::AddSprite(unlock, "PriceIcon", "gold_coin", {36, 36}, 4)
        ->transform()
        .SetLocalPosition({-40, -26, 0});
    needgold = UITools::AddLabel(unlock, "needgold", "", 30, 4);
    needgold->transform().SetLocalPosition({20, -26, 0});
    UITools::AddButton(self, "BackButtonClick", "frame_orange", {80, 80}, 3, "X")
        ->transform()
        .SetLocalPosition({250, 290, 0});
    mygold = PopupWidgets::AddMoneyBar(self, -390, "mygold");
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        // A click that comes while the popup is already closing is dropped, so a second tap on the
        // unlock button does not pay again.
        if (Parent_Pop::Closing(gameObject())) return;
        if (name == "UnlockClick") UnlockClick();
        if (name == "BackButtonClick") BackButtonClick();
    });
}

void GateWayPop::Init() {
    title->SetText(PopupWidgets::Text(kTitleRow));
    info1->SetText(PopupWidgets::Text(kInfo1Row));
    info2->SetText(PopupWidgets::Text(kInfo2Row));
    btn->SetText(PopupWidgets::Text(kButtonRow));
    unlockgold = PopupWidgets::BuyPrice(kUnlockPriceRow, "GateWayPop");
    needgold->SetText(std::to_string(unlockgold));
    MyGoldSetting();
    NeedStar();
}

void GateWayPop::MyGoldSetting() {
    const GameData* progress = PopupWidgets::Progress();
    mygold->SetText(engine::NumberFormat::FormatN0(progress != nullptr ? progress->MyGold : 0));
}

void GateWayPop::NeedStar() {
    const GameData* progress = PopupWidgets::Progress();
    // Needed stars minus owned ones: 60 needed and 45 owned shows 15. Without progress data the
    // owned count is taken as 0, which shows the full 60.
    const int missing =
        StageItemManager::Instance().NeedStar - (progress != nullptr ? progress->MyStar : 0);
    NeedStar_label->SetText(engine::NumberFormat::FormatN0(missing));
}

void GateWayPop::UnlockClick() {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    GameData& progress = root->m_GameData;
    // Gold equal to the price is enough. When it is short the shop is pushed and this popup is not
    // closed, so the player can try again afterwards.
    if (progress.MyGold < unlockgold) {
        if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(PopupIndex::Shop);
        return;
    }
    SoundManager::Instance().PlayEffect("buy", false, 1.0f);
    progress.MyGold -= unlockgold;
    SecurityPlayerPrefs::SetInt("MyGold", progress.MyGold);
    SecurityPlayerPrefs::Save();
    // Comes after the deduction so that the refresh works from the new amount.
    if (WorldMapUI::instance != nullptr) WorldMapUI::instance->GoldRefresh();
    root->unLockGoldCheck = true;
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToTop();
}

void GateWayPop::BackButtonClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToTop();
}
