#pragma once

#include <cstdint>
#include <string_view>

namespace Zunik::Event {

// The bus events. Only ShowResumeInterstitial, ShowGameResultInterstitial and
// AppOpenADComplete are raised in this game; the other values are kept for their numbers.
enum class EventEnum : std::int32_t {
    PackageUpdate = 0,
    StartRemoveADTrial,
    ShowADComplete,
    PushDailyRewardPackage,
    HousingTicketUpdate,
    DailyPackagePurchased,
    RemoveADPurchased,
    EventWorldmapShow,
    EventWorldmapEnd,
    ChangeScene,
    ForceChangeToNetSpecial,
    LoadConfigComplete,
    ChangeToNight,
    ChangeToDaytime,
    TutorialEnd,
    Match3Start,
    GameStartPopupCharacterSelected,
    GameStartPopupGameStartClicked,
    BrustNormalBlock,
    Match3Waiting,
    SkillEffectEnd,
    MatchBrust,
    ToggleAutoButtonClick,
    CharacterItemUseBoardSelected,
    CharacterItemUse,
    BrustSpecialBlock,
    GameResultCharacterSlotClick,
    PopupPopWorldMapComplete,
    UpdateStageItemData,
    Match3Clear,
    Match3SetRewardComplete,
    UpdateGold,
    PlayClearedScenarioStage,
    ScenarioUIChoiceClick,
    PlayScenario,
    PlayableScenarioClick,
    ScenarioEnd,
    ScenarioUINextClick,
    UpdateStarRewardBox,
    ChangeSpeaker,
    SkipScenarioSequence,
    GameOverExitClick,
    ReservePushSpine,
    PushSpines,
    UpdateProducts,
    StoryResultGainSkillClose,
    StoryResultUpdateGaugeEnd,
    ShowGameStartPopupByScnarioItem,
    SkillInfoPopupSlotSelected,
    SkillInfoPopupSkillLevelUp,
    UpdateStageData,
    WorldMapStoryButtonClick,
    UpdateStar,
    ShowResumeInterstitial,
    ShowGameResultInterstitial,
    AppOpenADComplete,
};

// The enumerator's name; "Unknown" for a value outside the enumeration.
std::string_view ToString(EventEnum value);

}  // namespace Zunik::Event
