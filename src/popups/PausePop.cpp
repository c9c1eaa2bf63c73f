/*
 * Builds the pause window, switches sound and music, and turns the other buttons into ways out of
 * the popup. Taps arrive by button name in OnButton, which refuses them during a closing. Leaving
 * takes two steps: a method here sets flags on GameManager and starts a Parent_Pop motion, and
 * that motion's end handler reads the flags and carries on with the stage or the map. Quitting a
 * normal stage first goes through the notice popup, whose confirm action calls back into
 * QuitStage.
 */
#include "popups/PausePop.h"

#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Port.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "match/MatchManager.h"
#include "popups/NoticePop.h"
#include "popups/Parent_Pop.h"
#include "popups/Popup_Manager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/event/EventManager.h"
#include "shell/ports/PopupIndex.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "worldmap/StageItemManager.h"
#include "worldmap/ports/MapServicePorts.h"

namespace {

constexpr int kTitleRow = 54;
constexpr int kResumeRow = 55;
constexpr int kReplayRow = 204;
constexpr int kQuitRow = 37;
// A replay with this many moves left or fewer counts as a failure.
constexpr int kFailingMoves = 5;

void PlayEffect(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

bool PlayingPvp() {
    return GameManager::Instance != nullptr &&
           GameManager::Instance->GetGameState() == GAMESTATE::PVP;
}

// A switch: its "on" sprite, with the "off" cover over it; answers the cover.
engine::GameObject* AddSwitch(engine::GameObject& parent, const std::string& name,
                              engine::Vector2 at, engine::UILabel*& caption) {
    caption = PopupWidgets::AddCaptionButton(parent, name, "frame_blue", {220, 96}, at);
    // AddCaptionButton answers the label, so the button itself is fetched by name to carry the
    // cover.
    engine::GameObject& button = *parent.FindChild(name);
    engine::UISprite* off =
        engine::UITools::AddSprite(button, name + "_off", "bg_black", {220, 96}, 4);
    off->SetType(engine::UISpriteType::Sliced);
    off->SetColor({0, 0, 0, 0.45f});
    return &off->gameObject();
}

}  // namespace

void PausePop::Awake() {
    Build();
}

void PausePop::Build() {
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {560, 720});
    title = PopupWidgets::AddTitle(self, "title", 56, 290);
    resume =
        PopupWidgets::AddCaptionButton(self, "resumeClick", "frame_green", {400, 104}, {0, 170});
    effect_off = AddSwitch(self, "EffectSoundSetting", {-120, 40}, m_SoundLabel);
    bgsound_off = AddSwitch(self, "BGSoundSetting", {120, 40}, m_MusicLabel);
    gameinfo = PopupWidgets::AddCaptionButton(self, "moveToGameinfo", "frame_orange", {400, 104},
                                              {0, -90});
    ReplayCover = &engine::UITools::AddSprite(*self.FindChild("moveToGameinfo"), "ReplayCover",
                                              "bg_black", {400, 104}, 5)
                       ->gameObject();
    quit = PopupWidgets::AddCaptionButton(self, "QuitClick", "frame_blue", {400, 104}, {0, -220});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { OnButton(name); });
}

void PausePop::OnButton(const std::string& name) {
    // One check guards all five buttons, so a tap during the closing motion cannot start a second
    // action. The back key skips this method, but the hub makes the same check before it calls
    // BackButtonClick.
    if (Parent_Pop::Closing(gameObject())) return;
    if (name == "resumeClick") resumeClick();
    if (name == "EffectSoundSetting") EffectSoundSetting();
    if (name == "BGSoundSetting") BGSoundSetting();
    if (name == "moveToGameinfo") moveToGameinfo();
    if (name == "QuitClick") QuitClick();
}

void PausePop::Init() {
    title->SetText(PopupWidgets::Text(kTitleRow));
    resume->SetText(PopupWidgets::Text(kResumeRow));
    gameinfo->SetText(PopupWidgets::Text(kReplayRow));
    quit->SetText(PopupWidgets::Text(kQuitRow));
    m_SoundLabel->SetText(PopupWidgets::Text(TextRows::Sound));
    m_MusicLabel->SetText(PopupWidgets::Text(TextRows::Music));
    // A PVP match cannot be replayed.
    ReplayCover->SetActive(PlayingPvp());
    optionchk();
}

void PausePop::optionchk() {
    // With nothing saved yet both settings read as on, which keeps the covers hidden.
    effect_off->SetActive(!SecurityPlayerPrefs::GetBool("isEffect", true));
    bgsound_off->SetActive(!SecurityPlayerPrefs::GetBool("isBGM", true));
}

void PausePop::EffectSoundSetting() {
    GameData* progress = PopupWidgets::Progress();
    if (progress == nullptr) return;
    SoundManager& sound = SoundManager::Instance();
    // The new state is the reverse of the one in GameData and goes to the sound manager, the saved
    // settings and GameData alike. They have to agree, because optionchk reads the saved value
    // while the next tap reads GameData.
    const bool on = !progress->Effect_Snd;
    sound.isEffect = on;
    // Played only when switching on, and after isEffect has been set, so the player hears the
    // result of the tap.
    if (on) PlayEffect("button_click");
    SecurityPlayerPrefs::SetBool("isEffect", on);
    SecurityPlayerPrefs::Save();
    effect_off->SetActive(!on);
    progress->Effect_Snd = on;
}

void PausePop::BGSoundSetting() {
    GameData* progress = PopupWidgets::Progress();
    SoundManager& sound = SoundManager::Instance();
    // A tap during a music fade is dropped whole: neither the flags nor the saved setting change,
    // so they stay in step with the cover.
    if (progress == nullptr || sound.isFading) return;
    const bool on = !progress->Bg_Snd;
    sound.isBGM = on;
    PlayEffect("button_click");
    if (on) {
        // A draw of 0 picks play_bgm1, any other play_bgm2.
        sound.PlayBGM(engine::Random::Effects().Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true,
                      true, 0.5f);
    } else {
        sound.StopBGM(false, 0.5f);
    }
    SecurityPlayerPrefs::SetBool("isBGM", on);
    SecurityPlayerPrefs::Save();
    bgsound_off->SetActive(!on);
    progress->Bg_Snd = on;
}

void PausePop::moveToGameinfo() {
    // Popup_pop_Game looks for this flag when the shrink ends and then starts the current stage
    // again.
    if (GameManager::Instance != nullptr) GameManager::Instance->m_replaychk = true;
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
    PlayEffect("play_click");
    MatchManager* match = MatchManager::Instance;
    if (match == nullptr) return;
    // With 5 moves left the replay counts as a failed stage, with 6 it does not.
    if (match->m_CSD && match->m_CSD->limit_Move <= kFailingMoves) match->StageFailCount(true);
    match->Analytics_GameEnd(false);
}

void PausePop::QuitClick() {
    if (auto* adverts = engine::Port<MapAdvertPort>::Get()) adverts->ShowBanner(false);
    if (PlayingPvp()) {
        // The closing slide's end leaves the match; the stage flow is not involved.
        if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
        return;
    }
    Popup_Manager* hub = Popup_Manager::INSTANCE();
    if (hub == nullptr) return;
    // The push only starts the wait before showing. NoticePop::Init runs a frame later at the
    // earliest, so the yes/no choice stored below is in place when it picks the captions.
    hub->Popup_Push(PopupIndex::Notice);
    engine::GameObject* notice = hub->popup_list[PopupIndex::Notice];
    if (auto* ask = notice != nullptr ? notice->GetComponent<NoticePop>() : nullptr) {
        // The null cancel action means that No just closes the notice and leaves this popup open
        // beneath it.
        ask->notice_setting(
            PopupWidgets::Text(TextRows::LeaveStage), [this] { QuitStage(); }, nullptr, true);
    }
}

void PausePop::QuitStage() {
    GameManager* root = GameManager::Instance;
    // After a new clear both flags keep their values, so only a stage left without one is marked
    // as quit.
    if (root != nullptr && !root->newstageclear) {
        root->playquitchk = true;
        StageItemManager::Instance().nextplaychk = false;
    }
    Zunik::Event::EventManager::Notify(Zunik::Event::EventEnum::ShowGameResultInterstitial);
    // The notice is still shrinking when this slide starts. Each closer pops its own m_Index, so
    // the two closings may end in either order.
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
    if (MatchManager::Instance != nullptr) MatchManager::Instance->Analytics_GameEnd(false);
}

void PausePop::resumeClick() {
    // This sets none of the restart flags, so with no restart already requested the end handler
    // only pops the popup.
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
    if (GameManager::Instance != nullptr) GameManager::Instance->resumechk = true;
    Zunik::Event::EventManager::Notify(Zunik::Event::EventEnum::ShowResumeInterstitial);
}
