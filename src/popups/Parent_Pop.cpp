/*
 * Plays a popup's closing tween and, when it completes, runs an end handler that pops the popup
 * from the hub and then decides how the game goes on. Sliding down leads to the world-map flow,
 * shrinking to the running game, sliding up to the gold gate. The handlers decide from flags on
 * GameManager, so callers must set those before the tween ends, and the handlers reset the request
 * flags they act on.
 */
#include "popups/Parent_Pop.h"

#include <utility>

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "popups/Popup_Manager.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/ports/EndPopupPort.h"
#include "worldmap/StageItemManager.h"

namespace {

constexpr float kCloseTime = 0.25f;
// Far enough to leave the 1280-high screen.
constexpr float kSlideDistance = 1500.0f;
// Special mission stages are numbered from here, ten per part.
constexpr int kSpecialMissionBase = 10001;

bool LastStageOpened() {
    auto* stages = engine::Port<EndPopupPort>::Get();
    return stages != nullptr && stages->CheckLastStageItem();
}

void StartStage(int stage) {
    if (auto* port = engine::Port<MatchPort>::Get()) port->StartGame(stage);
}

}  // namespace

void Parent_Pop::MoveToBottom() {
    Close(Motion::Down, [this] { Popup_pop_WorldMap(); });
}

void Parent_Pop::ComeBackGame() {
    Close(Motion::Shrink, [this] { Popup_pop_Game(); });
}

void Parent_Pop::MoveToTop() {
    Close(Motion::Up, [this] { Popup_pop_Top(); });
}

void Parent_Pop::Close(Motion motion, std::function<void()> end) {
    if (m_Closing) return;
    m_Closing = true;
    engine::Transform& at = transform();
    auto finish = [this, end = std::move(end)] {
        // Cleared before `end` runs: `end` hides the popup, and OnDisable would otherwise take
        // that for a closing cut short. Rest is needed because the hub's opening sets only the
        // scale, so a popup that slid out would reopen 1500 units away.
        m_Closing = false;
        Rest();
        if (end) end();
    };
    if (motion == Motion::Shrink) {
        engine::Tween::Scale(at, 0.0f, kCloseTime)
            .SetEase(engine::Ease::InBack)
            .OnComplete(std::move(finish));
        return;
    }
    const float y = motion == Motion::Down ? -kSlideDistance : kSlideDistance;
    engine::Tween::LocalMoveY(at, y, kCloseTime)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(std::move(finish));
}

bool Parent_Pop::Closing(const engine::GameObject& popup) {
    const auto* closer = popup.GetComponent<Parent_Pop>();
    return closer == nullptr || closer->closing();
}

void Parent_Pop::OnDisable() {
    // Hidden before its closing ended (the hub's Init): the closing is dropped.
    if (!m_Closing) return;
    m_Closing = false;
    // Without this the tween would go on moving the hidden popup and later run its end handler.
    engine::Tweens::Kill(transform());
    Rest();
}

void Parent_Pop::Rest() {
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale(engine::Vector3::one());
}

void Parent_Pop::Popup_pop() {
    // With the default index of -1 the hub closes whatever popup is on top.
    if (Popup_Manager* hub = Popup_Manager::INSTANCE()) hub->Popup_Pop(m_Index);
}

void Parent_Pop::Popup_pop_Top() {
    Popup_pop();
    GameManager* root = GameManager::Instance;
    // A gate bought open with gold opens the stage behind it.
    if (root == nullptr || !root->unLockGoldCheck) return;
    root->unLockGoldCheck = false;
    StageItemManager::Instance().NextStageDataUpdate();
}

void Parent_Pop::Popup_pop_WorldMap() {
    Popup_pop();
    if (OnPopupPoped) {
        // Moved out and emptied before the call, so a handler that sets OnPopupPoped again does
        // not have its new value wiped.
        std::function<void()> once = std::move(OnPopupPoped);
        OnPopupPoped = nullptr;
        once();
    }
    GameManager* root = GameManager::Instance;
    MatchManager* match = MatchManager::Instance;
    if (root == nullptr || root->GetGameState() == GAMESTATE::PVP) return;
    if (root->GetGameState() == GAMESTATE::ThreeMatch && match != nullptr) {
        StageItemManager& stages = StageItemManager::Instance();
        stages.rewardstar = root->m_GameData.GetBestStarCount(match->m_StageIndex);
        // With TotalnowStage at 29, only a stage index of 30 can go straight on to the next stage.
        if (root->m_playnextdir && match->m_StageIndex == stages.TotalnowStage + 1 &&
            !LastStageOpened()) {
            // A next stage that cannot start leaves the map showing it opened.
            if (!stages.DirNextStage()) match->EndGame();
        } else {
            if (m_Index != 0) {
                // Back on the map, the stage list opens the next stage after a new clear,
                // or shows the new stars of an older stage.
                stages.playExitchk = root->newstageclear;
                // With TotalnowStage at 29, index 12 gives 11 < 29 and may show new stars, while
                // index 30 gives 29 < 29 and may not.
                stages.stagestarchange = !root->newstageclear && stages.rewardstar > 0 &&
                                         match->m_StageIndex - 1 < stages.TotalnowStage;
                match->EndGame();
            }
        }
    }
    root->m_playnextdir = false;
}

void Parent_Pop::Popup_pop_Game() {
    Popup_pop();
    GameManager* root = GameManager::Instance;
    if (root == nullptr ||
        (!root->m_restatchk && !root->m_replaychk && !root->m_specialmissionstart))
        return;
    if (root->m_specialmissionchk) {
        const GameData& progress = root->m_GameData;
        // NowMissionLevel 3 with CurrentPart 2 gives 3 + 20 + 10001 = 10024.
        const int stage =
            progress.NowMissionLevel + progress.CurrentPart * 10 + kSpecialMissionBase;
        // Outside a match the state is switched first and GameManager starts the stage; inside one
        // the match port starts it directly.
        if (root->GetGameState() != GAMESTATE::ThreeMatch) {
            root->SetGameState(GAMESTATE::ThreeMatch);
            root->GameStart(stage);
        } else {
            StartStage(stage);
        }
    } else if (MatchManager::Instance != nullptr) {
        StartStage(MatchManager::Instance->m_StageIndex);
    }
    // All three requests are cleared together, so the next ordinary close only pops.
    root->m_specialmissionstart = false;
    root->m_restatchk = false;
    root->m_replaychk = false;
}
