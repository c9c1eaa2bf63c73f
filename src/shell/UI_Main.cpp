/*
 * Fits the title screen to the device's shape, drives the start-up loading bar and leaves for the
 * next game state. SetRatioScale runs first, from Awake, and publishes its results in statics that
 * other screens can read. ProgressLoading then shows the empty bar, each ProgressState call moves
 * it on one step, and ProgressLoadingEnd hides it and goes straight on to PlayClick. The state
 * changes go through GameManager, and the ports and widgets are tested for null before use.
 */
#include "shell/UI_Main.h"

#include <string>

#include "data/Debug.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISprite.h"
#include "engine/view/RenderSystem.h"
#include "engine/view/Screen.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/ports/ShellPorts.h"

UI_Main* UI_Main::Instance = nullptr;
float UI_Main::_CameraSize = 0;
bool UI_Main::_IsWideRatio = false;
bool UI_Main::_isUtraWideRatio = false;
float UI_Main::AdaptiveWideSize = 0;
int UI_Main::ScreenWidth = 1080;
int UI_Main::ScreenHeight = 1920;

namespace {

struct ScreenShape {
    int pixelWidth, pixelHeight;  // the drawable in real pixels
    int uiWidth, uiHeight;        // the widget toolkit's logical screen
};

// The renderer's real output and the toolkit's screen when frames are drawn; otherwise the
// assumed size stands for both.
ScreenShape CurrentScreenShape() {
    // Real pixels and logical widget units can differ, so both sizes are returned. An output with
    // a zero side falls through to the assumed size, which keeps zero out of the ratio's divisor.
    if (const engine::RenderSystem* system = engine::RenderSystem::Current()) {
        const SDL_Point output = system->renderer().OutputSize();
        if (output.x > 0 && output.y > 0) {
            return {output.x, output.y, engine::Screen::width(), engine::Screen::height()};
        }
    }
    return {UI_Main::ScreenWidth, UI_Main::ScreenHeight, UI_Main::ScreenWidth,
            UI_Main::ScreenHeight};
}

}  // namespace

UI_Main::UI_Main() {
    m_GameState = GAMESTATE::Main;
}

UI_Main::~UI_Main() {
    // A newer screen may already have replaced this one in SetRatioScale, and its pointer must
    // survive this destructor.
    if (Instance == this) Instance = nullptr;
}

void UI_Main::SetRatioScale() {
    Instance = this;
    PlatformPort* platform = engine::Port<PlatformPort>::Get();
    if (platform != nullptr) platform->StatusBarShow(false);

    const ScreenShape screen = CurrentScreenShape();
    const float ratio =
        static_cast<float>(screen.pixelHeight) / static_cast<float>(screen.pixelWidth);
    const float aspect = static_cast<float>(screen.uiWidth) / static_cast<float>(screen.uiHeight);
    // Linear in the ratio: 0.15 more camera size for each 0.05 of ratio, passing through 6.35 at
    // 1.9. A 1080x2160 output has ratio 2.0, which gives 6.65 here and a root size of about
    // 0.00156 on the next line, so the root shrinks as the camera grows.
    const float cameraSize = (ratio - 1.9f) / 0.05f * 0.15f + 6.35f;
    const float rootSize = (cameraSize - 5.8f) * (-0.00002295f) * 10 + 0.00176f;
    Debug::Log("UI 화면 비율 : " + std::to_string(screen.uiWidth) + "x" +
               std::to_string(screen.uiHeight) + " " + Debug::ToText(aspect));
    Debug::Log("Screen _uiRootSize : " + Debug::ToText(rootSize));
    Debug::Log("Screen _cameSize : " + Debug::ToText(cameraSize));
    Debug::Log("Screen 화면 비율 : " + Debug::ToText(ratio));

    // One call sets at most one of the two flags: a ratio of 2.0 sets only _isUtraWideRatio, a
    // ratio of 1.9 only _IsWideRatio. Code that wants any tall screen has to test both.
    if (ratio > 1.99f) {
        _isUtraWideRatio = true;
    } else if (ratio > 1.8f || aspect < 0.5f) {
        _IsWideRatio = true;
    }
    // True exactly when one of the flags was set above. A 1080x1920 screen, with ratio 1.78 and
    // aspect 0.5625, enters neither this branch nor the next and keeps the default layout.
    if (ratio > 1.8f || aspect < 0.5f) {
        if (platform != nullptr) {
            platform->StatusBarStyle(2);
            platform->StatusBarShow(true);
        }
        if (auto* port = engine::Port<StageScreenPort>::Get()) port->SetFixScale(true);
        _CameraSize = cameraSize;
        AdaptiveWideSize = rootSize;
    } else if (ratio > 1.0f && ratio < 1.5f) {
        // Squat portrait screens, such as 1536x2048 with ratio 1.33, get smaller anchors and new
        // offsets. The camera statics are left as they were.
        for (engine::GameObject* anchor : {Top_Anchor, Bottom_Anchor}) {
            if (anchor != nullptr) anchor->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        }
        TopAnchorOffset = {0, 0.01f};
        BottomAnchorOffset = {0, 0.1f};
    }
}

void UI_Main::SetFill(float fill) {
    if (Progress_bar == nullptr) return;
    if (auto* sprite = Progress_bar->GetComponent<engine::UISprite>()) sprite->SetFillAmount(fill);
}

void UI_Main::ProgressLoading() {
    SetFill(0);
    if (Progress_bar != nullptr) Progress_bar->SetActive(true);
    if (Progress_barbg != nullptr) Progress_barbg->SetActive(true);
    if (Porcess_txt != nullptr) Porcess_txt->SetActive(false);
}

void UI_Main::ProgressState() {
    ++m_Process;
    // With the default maximum of 6, the first call fills a sixth of the bar and the sixth call
    // fills it and shows the text.
    SetFill(static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess));
    if (m_Process >= m_MaxProcess) ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay() {
    if (Porcess_txt != nullptr) Porcess_txt->SetActive(true);
}

void UI_Main::ProgressLoadingEnd() {
    for (engine::GameObject* o : {Porcess_txt, Progress_bar, Progress_barbg}) {
        if (o != nullptr) o->SetActive(false);
    }
    SoundManager::Instance().PlayBGM("intro_bgm", true, true, 0.5f);
    if (engine::GameObject* tracker = engine::GameObject::Find("Timechk")) {
        engine::GameObject::Destroy(tracker);
    }
    if (auto* port = engine::Port<PvpPort>::Get()) port->EnsureClient();
    // Loading ends as if play had been pressed, click sound included, so no input is needed to
    // leave the title.
    PlayClick();
}

void UI_Main::PlayClick() {
    SoundManager::Instance().PlayEffect("play_click", false, 1.0f);
    GameManager* root = GameManager::Instance;
    if (root == nullptr) return;
    WorldMapPort* worldMap = engine::Port<WorldMapPort>::Get();
    if (worldMap == nullptr) return;
    // The total becomes the current stage. When GamePlayFirst is set, play starts one past it: a
    // total of 0 starts stage 1. The state is switched before GameStart is called.
    const int total = worldMap->TotalnowStage();
    worldMap->SetNowPlayStage(total);
    root->m_startCarport = true;
    if (auto* port = engine::Port<PlatformPort>::Get()) port->startSessionTime();
    if (root->m_GameData.GamePlayFirst) {
        root->SetGameState(GAMESTATE::ThreeMatch);
        root->GameStart(total + 1);
        worldMap->SetNextPlayChk(true);
    } else {
        root->SetGameState(GAMESTATE::WorldMap);
    }
}

// Chooses the state by the button object's name; other names do nothing. Unlike PlayClick, the
// ThreeMatch button only switches the state and starts no stage.
void UI_Main::ButtonClick(engine::GameObject* obj) {
    GameManager* root = GameManager::Instance;
    if (obj == nullptr || root == nullptr) return;
    if (obj->name() == "Button 1") {
        root->SetGameState(GAMESTATE::WorldMap);
    } else if (obj->name() == "Button 2") {
        root->SetGameState(GAMESTATE::ThreeMatch);
    } else if (obj->name() == "Button 3") {
        root->SetGameState(GAMESTATE::CarPort);
    }
}
