/*
 * Runs the clear celebration's character from its drop to the choice of the next popup. Play
 * resets the state and starts a timeline that drops the character, pops up the clear text and
 * finally closes the celebration. The last step opens the result popup after a normal clear, or
 * advances and saves the mission level after a special mission clear.
 */
#include "popups/StageClearCharacter.h"

#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "shell/GameManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"

namespace {

// Where the character waits above the screen and where it lands.
constexpr float kAboveY = 900;
constexpr float kLandedY = -60;
constexpr float kDropTime = 0.35f;
constexpr float kTextPopTime = 0.3f;
// Special mission levels past this one lead to the reward.
constexpr int kLastMissionLevel = 4;

}  // namespace

void StageClearCharacter::Play() {
    // The old timeline and the old tween must end before the position is set, or a replay would be
    // moved or closed by the previous run.
    StopAllCoroutines();
    CHARACTER_DOWN = false;
    engine::Tweens::Kill(transform());
    transform().SetLocalPosition({0, kAboveY, 0});
    if (cleartxt_ani != nullptr) cleartxt_ani->SetActive(false);
    StartCoroutine(Timeline());
}

engine::Routine StageClearCharacter::Timeline() {
    co_await engine::WaitForSeconds{DownAt};
    StageClearCharacter_Down();
    // The constants are times from the start, so each wait is a difference: 0.2, then 0.5, then
    // 1.5 seconds.
    co_await engine::WaitForSeconds{TextAt - DownAt};
    StageClearTxt_Ani();
    co_await engine::WaitForSeconds{PopAt - TextAt};
    StageClear_Pop();
}

void StageClearCharacter::StageClearCharacter_Down() {
    CHARACTER_DOWN = true;
    engine::Tween::LocalMoveY(transform(), kLandedY, kDropTime).SetEase(engine::Ease::OutBounce);
}

void StageClearCharacter::StageClearTxt_Ani() {
    if (cleartxt_ani == nullptr) return;
    cleartxt_ani->SetActive(true);
    engine::Transform& text = cleartxt_ani->transform();
    // Starts small so that OutBack can swell the text slightly past full size before it settles.
    text.SetLocalScale({0.2f, 0.2f, 1});
    engine::Tween::Scale(text, 1.0f, kTextPopTime).SetEase(engine::Ease::OutBack);
}

void StageClearCharacter::StageClear_Pop() {
    if (cleartxt_ani != nullptr) cleartxt_ani->SetActive(false);
    CHARACTER_DOWN = false;
    auto* popups = engine::Port<PopupPort>::Get();
    GameManager* root = GameManager::Instance;
    if (popups == nullptr || root == nullptr) return;
    // The pop has to come before the push: -1 means the frontmost popup, which would otherwise be
    // the one just opened.
    popups->Popup_Pop(-1);
    if (!root->m_specialmissionchk) {
        popups->Popup_Push(PopupIndex::GameResult);
        return;
    }
    GameData& progress = root->m_GameData;
    // The raised level is saved before the next popup is requested. Going from 3 to 4 returns to
    // the mission board, going from 4 to 5 passes kLastMissionLevel and opens the reward.
    progress.NowMissionLevel += 1;
    SecurityPlayerPrefs::SetInt("nowmissionlevel", progress.NowMissionLevel);
    SecurityPlayerPrefs::Save();
    popups->Popup_Push(progress.NowMissionLevel > kLastMissionLevel ? PopupIndex::MissionReward
                                                                    : PopupIndex::SpecialMission);
    root->m_specialmissionchk = false;
    root->m_specialmissionstart = false;
}
