/*
 * Shows the mission reward and pays it on a click. Init looks up the table row for the player's
 * current part and stores its gold and booster kinds in members; RewardClick pays from those
 * members, so the window and the payment draw on the same row. The payment also resets the mission
 * level and its remaining time.
 */
#include "popups/MissionRewardPop.h"

#include <cstddef>
#include <string>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "popups/Parent_Pop.h"
#include "popups/TimeManager.h"
#include "shell/GameManager.h"
#include "stage_ui/PopupWidgets.h"

namespace {

constexpr const char* kItemSprites[] = {"item_01", "item_02", "item_03"};
// The number of booster kinds a table row is expected to hold; RewardClick stops after this many.
constexpr std::size_t kRewardKinds = 2;

}  // namespace

void MissionRewardPop::Awake() {
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {580, 600});
    titletxt = PopupWidgets::AddTitle(self, "titletxt", 52, 230);
    engine::UITools::AddSprite(self, "GoldIcon", "gold_coin", {80, 80}, 2)
        ->transform()
        .SetLocalPosition({-70, 110, 0});
    goldtxt = PopupWidgets::AddText(self, "goldtxt", 48, {40, 110});
    for (std::size_t i = 0; i < List_ItemSprite.size(); ++i) {
        List_ItemSprite[i] = engine::UITools::AddSprite(self, "List_ItemSprite" + std::to_string(i),
                                                        kItemSprites[i], {110, 110}, 2);
        // The first picture goes left of the centre, any other to the right.
        List_ItemSprite[i]->transform().SetLocalPosition({i == 0 ? -90.0f : 90.0f, -30, 0});
    }
    getbutton =
        PopupWidgets::AddCaptionButton(self, "RewardClick", "frame_green", {300, 110}, {0, -180});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        if (name == "RewardClick") RewardClick();
    });
}

void MissionRewardPop::Init() {
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", root->m_GameData.NowMissionLevel);
    titletxt->SetText(PopupWidgets::Text(144));
    getbutton->SetText(PopupWidgets::Text(145));
    const auto& rows = TableDataManager::Instance()->m_missiongold;
    // A negative part turns into a huge unsigned value, so the range test below also sends it to
    // the error branch.
    const auto part = static_cast<std::size_t>(root->m_GameData.CurrentPart);
    // Cleared first so that a missing row leaves nothing from an earlier Init to pay.
    rewardgold = 0;
    List_Item.clear();
    List_ItemCnt.clear();
    if (part < rows.size()) {
        rewardgold = rows[part].rewardgold;
        for (int kind = 0; kind < static_cast<int>(rows[part].item.size()); ++kind) {
            const int count = rows[part].item[static_cast<std::size_t>(kind)];
            // Kinds without a count are skipped: items {1, 0, 1} give List_Item {0, 2}, so the
            // pictures become item_01 and item_03.
            if (count <= 0) continue;
            List_Item.push_back(kind);
            List_ItemCnt.push_back(count);
        }
    } else {
        Debug::LogError("MissionRewardPop: no mission gold row " + std::to_string(part));
    }
    goldtxt->SetText(std::to_string(rewardgold));
    if (List_Item.size() != kRewardKinds) {
        for (std::size_t i = 0; i < List_Item.size(); ++i) {
            Debug::LogError(
                "보상 아이템을 UI에 맞춰서 무조껀 2가지만 주기로 했는데 테이블에 문제가 있다!");
        }
    }
    for (std::size_t i = 0; i < List_ItemSprite.size(); ++i) {
        const bool shown = i < List_Item.size();
        List_ItemSprite[i]->gameObject().SetActive(shown);
        if (shown) List_ItemSprite[i]->SetSprite(kItemSprites[List_Item[i]]);
    }
}

void MissionRewardPop::RewardClick() {
    GameManager* root = GameManager::Instance;
    if (Parent_Pop::Closing(gameObject()) || root == nullptr) return;
    // Starting the close before paying makes a second tap fail the Closing test above, so the
    // reward is paid once.
    GetComponent<Parent_Pop>()->MoveToBottom();
    GameData& progress = root->m_GameData;
    // Reset in memory as well as on disk, so the next clear counts from the first level.
    progress.NowMissionLevel = 0;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 0);
    TimeManager::Instance().m_missionremaintime = 0;
    progress.MyGold += rewardgold;
    SecurityPlayerPrefs::SetInt("MyGold", progress.MyGold);
    // The list must reach every kind before it is indexed below; growing it fills the new places
    // with zero.
    if (progress.MyItemCnt.size() < std::size(kItemSprites))
        progress.MyItemCnt.resize(std::size(kItemSprites));
    for (std::size_t i = 0; i < List_Item.size() && i < kRewardKinds; ++i) {
        int& owned = progress.MyItemCnt[static_cast<std::size_t>(List_Item[i])];
        owned += 1;
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(List_Item[i]), owned);
    }
    // One save at the end covers the level, the gold and the boosters set above.
    SecurityPlayerPrefs::Save();
}
