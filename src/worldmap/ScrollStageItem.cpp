/*
 * Shows one stage record on a reusable list cell. Initialize subscribes to the record and paints
 * everything from it; later changes reach OnStageDataUpdated as flags and are repainted at once or
 * with an effect. Release cuts the tie and hides the cell. The playable marker and the lock effect
 * are shared between cells through StageItemManager, and since a cell may show another stage by
 * the time a callback arrives, callbacks hold a Ref and look again before they act.
 */
#include "worldmap/ScrollStageItem.h"

#include <string>

#include "data/Debug.h"
#include "data/EnumFlagsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "worldmap/GoldBox.h"
#include "worldmap/StageItemManager.h"

namespace {

void SetTouch(bool allowed) {
    if (GameManager::Instance != nullptr) GameManager::Instance->m_isTouch = allowed;
}

bool Has(ChangeFlag flags, ChangeFlag flag) {
    return EnumFlagsHelper::IsSet(flags, flag);
}

}  // namespace

// The record is kept by address, so it must live until Release or the next Initialize.
void ScrollStageItem::Initialize(ScrollStageItemData& data) {
    if (_ADBanner != nullptr) _ADBanner->SetActive(false);
    // The marker goes back before the new state is painted, because StageBGSetting may place it
    // under this cell again.
    StageItemManager::Instance().PlayableStageRelease(BGRoot);
    // Otherwise the old record's changes would still repaint a cell that now shows another stage.
    if (Data != nullptr && Data != &data) Data->Unsubscribe(this);
    Data = &data;
    // Gold boxes are dormant: no bound stage shows one.
    data.SetHasGoldBox(false);
    // The subscription may outlast the cell, so it holds a Ref that turns empty and not a bare
    // pointer.
    const engine::Ref<ScrollStageItem> self(this);
    data.Subscribe(this, [self](ChangeFlag flags, bool isQuietly) {
        if (ScrollStageItem* cell = self.get()) cell->OnStageDataUpdated(flags, isQuietly);
    });
    gameObject().SetName("Stage_" + std::to_string(data.StageIndex() + 1));
    StageBGSetting(data.ClearState());
    StageTypeSetting(data.MissionTypeSpriteName());
    GoldBoxSetting(data.HasGoldBox());
    StageNumberSetting(data.StageIndex());
    StageStarSetting(data.AcquiredStar());
}

void ScrollStageItem::Release() {
    StageItemManager::Instance().PlayableStageRelease(BGRoot);
    if (Data != nullptr) Data->Unsubscribe(this);
    Data = nullptr;
    gameObject().SetName("Stage_none");
    // If stars are still appearing, this ends them through OnDisable, which works from
    // acquiredStar and so doesn't need Data.
    gameObject().SetActive(false);
}

void ScrollStageItem::StageSelect() {
    if (Data == nullptr) {
        Debug::LogError("[ScrollStageItem]StageSelect but Data is Null");
        return;
    }
    if (OnStageSeleceted) OnStageSeleceted(*Data);
}

void ScrollStageItem::OnStageDataUpdated(ChangeFlag flags, bool isQuietly) {
    if (Data == nullptr) return;
    if (_ADBanner != nullptr) _ADBanner->SetActive(false);
    if (Has(flags, ChangeFlag::ClearState)) {
        const StageClearState state = Data->ClearState();
        // A quiet change is painted directly. Otherwise a newly playable stage gets the
        // lock-breaking effect first.
        if (isQuietly) {
            StageBGSetting(state);
        } else if (state == StageClearState::Completed) {
            StageItemManager::Instance().PlayableStageRelease(BGRoot);
            Debug::Log(" ::::::: ::::::: Comeplete Data Event  : " + std::to_string(StageNumber()) +
                       "::::::: ::::::: ");
            StageBGSetting(state);
        } else if (state == StageClearState::Playable) {
            BreakLock();
        }
    }
    if (Has(flags, ChangeFlag::HasGoldBox)) GoldBoxSetting(Data->HasGoldBox());
    if (Has(flags, ChangeFlag::StageIndex)) StageNumberSetting(Data->StageIndex());
    if (Has(flags, ChangeFlag::MissionTypeSpriteName))
        StageTypeSetting(Data->MissionTypeSpriteName());
    if (Has(flags, ChangeFlag::AcquiredStarChanged)) {
        // A hidden cell can't run the star routine, so its stars are set at once.
        if (isQuietly || !gameObject().activeInHierarchy()) {
            StageStarSetting(Data->AcquiredStar());
        } else {
            AquiredStarSetting(Data->AcquiredStar());
        }
    }
}

// Bares the cell under the effect and paints the playable look when the board breaks.
void ScrollStageItem::BreakLock() {
    if (StageBG != nullptr) StageBG->SetSprite({});
    const engine::Ref<ScrollStageItem> self(this);
    // Taken now, because Data may point to another stage when the callback runs. The callback
    // compares Data with this stage's record.
    const int opened = StageNumber();
    StageItemManager::Instance().BreakableStageSet(BGRoot, [self, opened] {
        ScrollStageItem* cell = self.get();
        // Scrolled onto another stage meanwhile, or the list rebuilt: the new look stands.
        if (cell == nullptr || cell->Data == nullptr ||
            cell->Data != StageItemManager::Instance().Record(opened))
            return;
        Debug::Log(" ::::::: ::::::: Playable Data Event  : " +
                   std::to_string(cell->StageNumber()) + "::::::: ::::::: ");
        cell->StageBGSetting(StageClearState::Playable);
        cell->ShowADBanner();
    });
}

void ScrollStageItem::StageBGSetting(StageClearState state) {
    if (_ADBanner != nullptr) _ADBanner->SetActive(false);
    StageItemManager& stages = StageItemManager::Instance();
    switch (state) {
        case StageClearState::Completed:
            if (StageBG != nullptr) StageBG->SetSprite("stage_1");
            break;
        case StageClearState::Inaccessible:
            if (StageBG != nullptr) StageBG->SetSprite("stage_5");
            break;
        case StageClearState::Playable:
            // The newest cell shows the playable marker in place of a background.
            if (StageBG != nullptr) StageBG->SetSprite({});
            // Must come before ShowADBanner, which shows the banner only if the marker sits under
            // this cell's BGRoot.
            stages.PlayalbeStageSet(BGRoot);
            ShowADBanner();
            break;
    }
    GateWaySetting(state);
}

// A gate is visible only while its stage is inaccessible, together with the stars it asks for.
// Other cells hide the gateway, which a reused cell may still be showing.
void ScrollStageItem::GateWaySetting(StageClearState state) {
    if (gateway == nullptr || Data == nullptr) return;
    const GateWay* gate = StageItemManager::Instance().GateAt(Data->StageIndex());
    const bool shown = gate != nullptr && state == StageClearState::Inaccessible;
    gateway->SetActive(shown);
    if (shown && m_NeedStar != nullptr) m_NeedStar->SetText(std::to_string(gate->needstar));
}

void ScrollStageItem::StageTypeSetting(const std::string& iconName) {
    if (StageTypeSprite == nullptr) return;
    if (!iconName.empty()) StageTypeSprite->SetSprite(iconName);
    StageTypeSprite->gameObject().SetActive(!iconName.empty());
}

void ScrollStageItem::StageNumberSetting(int index) {
    if (stageNumberLabel != nullptr) stageNumberLabel->SetText(std::to_string(index + 1));
}

// Lights the first cnt stars: with 2, indexes 0 and 1 go on and the rest off. The count is
// remembered as the starting point of the next StarDisplay.
void ScrollStageItem::StageStarSetting(int cnt) {
    acquiredStar = cnt;
    for (int i = 0; i < StarCount; ++i) {
        if (engine::GameObject* s = star[static_cast<std::size_t>(i)]) s->SetActive(i < cnt);
    }
}

// The boxes are created the first time a stage needs them and then kept with the cell, hidden when
// not in use.
void ScrollStageItem::GoldBoxSetting(bool isOn) {
    if (!isOn) {
        if (closeGoldboxInstance != nullptr) closeGoldboxInstance->gameObject().SetActive(false);
        if (openGoldboxInstance != nullptr) openGoldboxInstance->SetActive(false);
        return;
    }
    const StageItemManager& stages = StageItemManager::Instance();
    if (closeGoldboxInstance == nullptr && stages.closeGoldBoxOrigin) {
        closeGoldboxInstance = stages.closeGoldBoxOrigin(gameObject());
        if (closeGoldboxInstance != nullptr) {
            if (auto* button = closeGoldboxInstance->GetComponent<engine::UIButton>()) {
                const engine::Ref<ScrollStageItem> self(this);
                button->SetHandler([self](const std::string&) {
                    if (ScrollStageItem* cell = self.get()) cell->GoldBoxClick();
                });
            }
        }
    }
    if (openGoldboxInstance == nullptr && stages.openGoldBoxOrigin)
        openGoldboxInstance = stages.openGoldBoxOrigin(gameObject());
    // The closed box is the one that takes the click, so without it there is nothing to show. The
    // opened sprite may be missing.
    if (closeGoldboxInstance == nullptr) return;
    closeGoldboxInstance->OpenGoldBox = openGoldboxInstance;
    closeGoldboxInstance->transform().SetLocalPosition(GoldBoxPosition);
    closeGoldboxInstance->gameObject().SetActive(true);
    if (openGoldboxInstance != nullptr) {
        openGoldboxInstance->transform().SetLocalPosition(GoldBoxPosition);
        openGoldboxInstance->SetActive(false);
    }
}

void ScrollStageItem::GoldBoxClick() {
    if (Data == nullptr || closeGoldboxInstance == nullptr) return;
    StageItemManager& stages = StageItemManager::Instance();
    // The reward is noted before the animation starts, while Data is known to be bound.
    stages.LastGettedGold = Data->RewardGold();
    stages.goldboxchk = true;
    closeGoldboxInstance->openAniSetting();
}

// Shows the banner on the newest stage's cell alone, and only once the playable marker is there.
// Both are tested because a reused cell can meet one condition without the other.
void ScrollStageItem::ShowADBanner() {
    StageItemManager& stages = StageItemManager::Instance();
    const bool newest = Data != nullptr && Data->StageIndex() == stages.TotalnowStage;
    const bool marked = stages.PlayableStageContainer.get() == BGRoot && BGRoot != nullptr;
    if (!newest || !marked) {
        if (_ADBanner != nullptr) _ADBanner->SetActive(false);
        return;
    }
    // The banner hangs into the row below, which the list keeps empty.
    const engine::GameObject* rowObject = gameObject().parent();
    // Recorded even when this cell has no banner object. A cell without a parent leaves the name
    // empty.
    stages.Latches._ShowBannerStageItemParentObjName =
        rowObject != nullptr ? StageRowLatches::NextRowName(rowObject->name()) : std::string{};
    if (_ADBanner == nullptr) return;
    const std::string sprite = stages.GetRandomADBannerSpriteName();
    if (auto* picture = _ADBanner->GetComponent<engine::UISprite>()) picture->SetSprite(sprite);
    if (auto* button = _ADBanner->GetComponent<engine::UIButton>()) {
        button->SetNormalSprite(sprite);
        // The banner object is reused, so the handler is set once while the sprite changes with
        // each showing.
        if (!button->hasHandler())
            button->SetHandler(
                [](const std::string&) { StageItemManager::Instance().OnClickStageBanner(); });
    }
    _ADBanner->SetActive(true);
}

void ScrollStageItem::AquiredStarSetting(int cnt) {
    m_nowStar = cnt;
    StartCoroutine(StarDisplay());
}

// Adds the newly won stars one by one with touch blocked. From acquiredStar 1 to m_nowStar 3, it
// lights index 1, waits StarInterval, then lights index 2. A count that isn't higher lights
// nothing and gives touch back after a frame. The target must not exceed StarCount, as it leads
// the index into star.
engine::Routine ScrollStageItem::StarDisplay() {
    m_StarAnimating = true;
    SetTouch(false);
    int shown = acquiredStar;
    // Raised before the first star appears, so that OnDisable can show the final number if the
    // routine is cut short.
    if (shown < m_nowStar) acquiredStar = m_nowStar;
    while (shown < acquiredStar) {
        if (engine::GameObject* s = star[static_cast<std::size_t>(shown)]) s->SetActive(true);
        SoundManager::Instance().PlayEffect("star_c", false, 1.0f);
        co_await engine::WaitForSeconds{StarInterval};
        ++shown;
    }
    co_await engine::NextFrame{};
    EndStarDisplay();
}

// Called at the routine's normal end and from OnDisable, so touch isn't left blocked when the cell
// is hidden halfway.
void ScrollStageItem::EndStarDisplay() {
    m_StarAnimating = false;
    SetTouch(true);
}

void ScrollStageItem::OnDisable() {
    // Hiding stops the routine: the stars it had still to show appear, and touch comes back.
    if (!m_StarAnimating) return;
    StageStarSetting(acquiredStar);
    EndStarDisplay();
}
