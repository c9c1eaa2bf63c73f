/*
 * Turns event values into their names through a table indexed by the value. The table and the
 * enumeration have to be kept in step by hand.
 */
#include "shell/event/EventEnum.h"

#include <array>

namespace Zunik::Event {
namespace {

// Same order as EventEnum, which counts up from 0 without gaps: ShowADComplete is 2 and
// AppOpenADComplete is 55, the last of 56. A name inserted or left out in the middle would shift
// the names after it. A new event needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 56> kNames{
    "PackageUpdate",
    "StartRemoveADTrial",
    "ShowADComplete",
    "PushDailyRewardPackage",
    "HousingTicketUpdate",
    "DailyPackagePurchased",
    "RemoveADPurchased",
    "EventWorldmapShow",
    "EventWorldmapEnd",
    "ChangeScene",
    "ForceChangeToNetSpecial",
    "LoadConfigComplete",
    "ChangeToNight",
    "ChangeToDaytime",
    "TutorialEnd",
    "Match3Start",
    "GameStartPopupCharacterSelected",
    "GameStartPopupGameStartClicked",
    "BrustNormalBlock",
    "Match3Waiting",
    "SkillEffectEnd",
    "MatchBrust",
    "ToggleAutoButtonClick",
    "CharacterItemUseBoardSelected",
    "CharacterItemUse",
    "BrustSpecialBlock",
    "GameResultCharacterSlotClick",
    "PopupPopWorldMapComplete",
    "UpdateStageItemData",
    "Match3Clear",
    "Match3SetRewardComplete",
    "UpdateGold",
    "PlayClearedScenarioStage",
    "ScenarioUIChoiceClick",
    "PlayScenario",
    "PlayableScenarioClick",
    "ScenarioEnd",
    "ScenarioUINextClick",
    "UpdateStarRewardBox",
    "ChangeSpeaker",
    "SkipScenarioSequence",
    "GameOverExitClick",
    "ReservePushSpine",
    "PushSpines",
    "UpdateProducts",
    "StoryResultGainSkillClose",
    "StoryResultUpdateGaugeEnd",
    "ShowGameStartPopupByScnarioItem",
    "SkillInfoPopupSlotSelected",
    "SkillInfoPopupSkillLevelUp",
    "UpdateStageData",
    "WorldMapStoryButtonClick",
    "UpdateStar",
    "ShowResumeInterstitial",
    "ShowGameResultInterstitial",
    "AppOpenADComplete",
};

}  // namespace

std::string_view ToString(EventEnum value) {
    const auto index = static_cast<std::int32_t>(value);
    // The signed index lets negative values be rejected too. A value past the table, such as 56,
    // gives "Unknown".
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) return kNames[index];
    return "Unknown";
}

}  // namespace Zunik::Event
