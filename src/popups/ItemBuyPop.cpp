/*
 * Sells one booster kind, a pack for gold or a single one for a watched advert. The opener sets
 * itemkind, then Init checks it and fills the picture, texts and price; the purchase later uses
 * the kind and price left there. Both ways of getting a booster add to the save data with
 * AddBoosters, refresh the stage HUD and end the popup through Leave, which also flushes the
 * changed values to storage.
 */
#include "popups/ItemBuyPop.h"

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "popups/Parent_Pop.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/RewardedAdPort.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

constexpr int kTitleRow = 185;
constexpr int kBuyRow = 186;
// First row of a run of three, indexed by itemkind: names use rows 48 to 50, infos 51 to 53.
constexpr int kNameRow = 48;
constexpr int kInfoRow = 51;
// Item-price rows of the four-booster packs, by kind.
constexpr int kPriceRow = 4;
constexpr const char* kItemSprites[ItemBuyPop::Kinds] = {"item_01", "item_02", "item_03"};

}  // namespace

void ItemBuyPop::Awake() {
    Build();
}

void ItemBuyPop::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {580, 700});
    titletxt = PopupWidgets::AddTitle(self, "titletxt", 52, 280);
    for (int i = 0; i < Kinds; ++i) {
        engine::UISprite* picture = UITools::AddSprite(self, "itemeffect" + std::to_string(i),
                                                       kItemSprites[i], {160, 160}, 2);
        // All three pictures share one spot; Init leaves only the chosen one active.
        picture->transform().SetLocalPosition({0, 140, 0});
        itemeffectlist[static_cast<std::size_t>(i)] = &picture->gameObject();
    }
    itemname = PopupWidgets::AddTitle(self, "itemname", 42, 20);
    iteminfo = PopupWidgets::AddText(self, "iteminfo", 30, {0, -50});
    iteminfo->SetMaxWidth(500);
    buylabel =
        PopupWidgets::AddCaptionButton(self, "itembuy", "frame_green", {300, 120}, {0, -170});
    buylabel->transform().SetLocalPosition({0, 22, 0});
    engine::GameObject& buy = *self.FindChild("itembuy");
    UITools::AddSprite(buy, "PriceIcon", "gold_coin", {36, 36}, 4)
        ->transform()
        .SetLocalPosition({-40, -26, 0});
    itempricelabel = UITools::AddLabel(buy, "itempricelabel", "", 30, 4);
    itempricelabel->transform().SetLocalPosition({20, -26, 0});
    m_AdLabel = PopupWidgets::AddCaptionButton(self, "OnClickAdReward", "frame_orange", {300, 80},
                                               {0, -285});
    // Kept apart from its label so that Init can hide the whole button, not only the caption.
    m_AdButton = self.FindChild("OnClickAdReward");
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        if (name == "itembuy") itembuy();
        if (name == "OnClickAdReward") OnClickAdReward();
    });
}

void ItemBuyPop::Init() {
    // A kind out of range would index past the picture list and pick unrelated text rows, so it is
    // logged and replaced by kind 0.
    if (itemkind < 0 || itemkind >= Kinds) {
        Debug::LogError("ItemBuyPop: no booster kind " + std::to_string(itemkind));
        itemkind = 0;
    }
    for (int i = 0; i < Kinds; ++i)
        itemeffectlist[static_cast<std::size_t>(i)]->SetActive(i == itemkind);
    titletxt->SetText(PopupWidgets::Text(kTitleRow));
    buylabel->SetText(PopupWidgets::Text(kBuyRow));
    itemname->SetText(PopupWidgets::Text(kNameRow + itemkind));
    iteminfo->SetText(PopupWidgets::Text(kInfoRow + itemkind));
    // Kinds 0 to 2 read price rows 4 to 6. The value is kept in the member, so itembuy charges the
    // price on show.
    itemprice = PopupWidgets::BuyPrice(itemkind + kPriceRow, "ItemBuyPop");
    itempricelabel->SetText(std::to_string(itemprice));
    m_AdLabel->SetText(PopupWidgets::Text(TextRows::BoosterAdvert));
    // The registration test comes first because the result of Get is dereferenced right after it.
    m_AdButton->SetActive(engine::Port<RewardedAdPort>::IsRegistered() &&
                          engine::Port<RewardedAdPort>::Get()->isRewardReady());
}

void ItemBuyPop::AddBoosters(int count) {
    GameData* progress = PopupWidgets::Progress();
    if (progress == nullptr) return;
    // A shorter list is grown with zeros and a longer one is left alone. This must happen before
    // the reference below is taken, since a resize can move the elements.
    if (progress->MyItemCnt.size() < Kinds) progress->MyItemCnt.resize(Kinds);
    int& owned = progress->MyItemCnt[static_cast<std::size_t>(itemkind)];
    owned += count;
    // Only set here, not flushed: Leave does the save, so the gold and boosters of one purchase
    // are written together.
    SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(itemkind), owned);
}

void ItemBuyPop::ShowCountOnHud() const {
    if (UI_ThreeMatch::Instance != nullptr) UI_ThreeMatch::Instance->CashItemUpdate(itemkind);
}

void ItemBuyPop::Leave() {
    SecurityPlayerPrefs::Save();
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToTop();
}

void ItemBuyPop::itembuy() {
    GameData* progress = PopupWidgets::Progress();
    if (Parent_Pop::Closing(gameObject()) || progress == nullptr) return;
    if (progress->MyGold < itemprice) {
        // Nothing is charged and the popup is not closed, so the purchase can be tried again after
        // the shop.
        if (auto* popups = engine::Port<PopupPort>::Get()) popups->Popup_Push(PopupIndex::Shop);
        ShowCountOnHud();
        return;
    }
    SoundManager::Instance().PlayEffect("buy", false, 1.0f);
    progress->MyGold -= itemprice;
    SecurityPlayerPrefs::SetInt("MyGold", progress->MyGold);
    AddBoosters(PackCount);
    ShowCountOnHud();
    Leave();
}

void ItemBuyPop::OnClickAdReward() {
    if (Parent_Pop::Closing(gameObject()) || !engine::Port<RewardedAdPort>::IsRegistered()) return;
    engine::Port<RewardedAdPort>::Get()->ShowReward(
        "ItemBuyAD", [this](bool isSuccess) { EndAdCallback(isSuccess); });
}

void ItemBuyPop::EndAdCallback(bool isSuccess) {
    // Closing is tested again because the popup may have been dismissed while the advert ran.
    if (!isSuccess || Parent_Pop::Closing(gameObject())) return;
    SoundManager::Instance().PlayEffect("buy", false, 1.0f);
    AddBoosters(1);
    ShowCountOnHud();
    Leave();
    // The log gets -1 as the stage when there is no match.
    const int stage = MatchManager::Instance != nullptr ? MatchManager::Instance->m_StageIndex : -1;
    StageAnalytics::Log(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "BuyItemAD", stage);
}

void ItemBuyPop::BackButtonClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToTop();
}
