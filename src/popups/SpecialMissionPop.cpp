/*
 * Shows progress through the five special mission levels and turns the player's choice into the
 * two mission flags on the GameManager. Awake builds the widgets and fills missionlevel, which
 * Init then relies on to set texts, light the cleared levels and start the blinking of the next
 * one. Play raises the flags and exit lowers them, each before the popup is closed through its
 * Parent_Pop; StageClearCharacter later reads m_specialmissionchk to choose what follows a clear.
 */
#include "popups/SpecialMissionPop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "popups/Parent_Pop.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "stage_ui/PopupWidgets.h"

namespace {

constexpr float kBlinkTime = 0.5f;
constexpr float kMarkerGap = 96.0f;

// Without a GameManager the level counts as 0, so the board shows nothing cleared and the first
// marker blinks.
int NowMissionLevel() {
    return GameManager::Instance != nullptr ? GameManager::Instance->m_GameData.NowMissionLevel : 0;
}

void SetMissionFlags(bool on) {
    if (GameManager* root = GameManager::Instance) {
        root->m_specialmissionchk = on;
        root->m_specialmissionstart = on;
    }
}

}  // namespace

void SpecialMissionPop::Awake() {
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {600, 600});
    titletxt = PopupWidgets::AddTitle(self, "titletxt", 52, 230);
    subtitletxt = PopupWidgets::AddText(self, "subtitletxt", 32, {0, 140});
    subtitletxt->SetMaxWidth(520);
    for (int i = 0; i < Levels; ++i) {
        // Centres the row on the middle level: with five levels, i = 0 gives -192, i = 2 gives 0
        // and i = 4 gives 192.
        const float x = kMarkerGap * static_cast<float>(i - Levels / 2);
        engine::UITools::AddSprite(self, "LevelSlot" + std::to_string(i), "star_gray", {80, 80}, 2)
            ->transform()
            .SetLocalPosition({x, 10, 0});
        // The gold marker lies at depth 3 exactly over its grey slot at depth 2, so hiding it
        // uncovers the empty star.
        engine::UISprite* marker = engine::UITools::AddSprite(
            self, "missionlevel" + std::to_string(i), "result_star_gold", {80, 80}, 3);
        marker->transform().SetLocalPosition({x, 10, 0});
        missionlevel.push_back(&marker->gameObject());
    }
    buttontxt = PopupWidgets::AddCaptionButton(self, "PlayButtonClick", "frame_green", {300, 110},
                                               {0, -150});
    engine::UITools::AddButton(self, "ExitButtonClick", "frame_orange", {80, 80}, 3, "X")
        ->transform()
        .SetLocalPosition({250, 250, 0});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        // Clicks that arrive while the popup is already closing are dropped, so one opening cannot
        // set the flags twice or start a second close.
        if (Parent_Pop::Closing(gameObject())) return;
        if (name == "PlayButtonClick") PlayButtonClick();
        if (name == "ExitButtonClick") ExitButtonClick();
    });
}

void SpecialMissionPop::Init() {
    tempcnt = 0;
    titletxt->SetText(PopupWidgets::Text(141));
    subtitletxt->SetText(PopupWidgets::Text(142));
    buttontxt->SetText(PopupWidgets::Text(143));
    MissionLevelSetting();
    StartCoroutine(NowMissionNotice());
}

// Level 2 lights markers 0 and 1; marker 2 is left dark for the blink.
void SpecialMissionPop::MissionLevelSetting() {
    const int level = NowMissionLevel();
    for (int i = 0; i < Levels; ++i)
        missionlevel[static_cast<std::size_t>(i)]->SetActive(i < level);
}

engine::Routine SpecialMissionPop::NowMissionNotice() {
    const int level = NowMissionLevel();
    // At level 5 or above all markers are lit and none is next; leaving here also keeps the index
    // below within missionlevel.
    if (level < 0 || level >= Levels) co_return;
    engine::GameObject& next = *missionlevel[static_cast<std::size_t>(level)];
    while (true) {
        co_await engine::WaitForSeconds{kBlinkTime};
        ++tempcnt;
        // Counting starts at 0, so the marker stays dark after the first half second, shows at one
        // second and then switches every half second.
        next.SetActive(tempcnt % 2 == 0);
    }
}

void SpecialMissionPop::PlayButtonClick() {
    SetMissionFlags(true);
    SoundManager::Instance().PlayEffect("play_click", false, 1.0f);
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
}

void SpecialMissionPop::ExitButtonClick() {
    SetMissionFlags(false);
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
}
