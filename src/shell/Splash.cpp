/*
 * Runs the logo scene and carries one object over into the next. A coroutine swaps the two logos
 * and loads the match scene, while Splash::Start stores the drawn size in UI_Main's static fields.
 * Timechk publishes itself through a static pointer from Awake until its destructor.
 */
#include "shell/Splash.h"

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/view/RenderSystem.h"
#include "shell/UI_Main.h"

namespace {

// The width of what is drawn, in real pixels; the assumed screen width before anything is.
int DrawnWidth() {
    if (const engine::RenderSystem* system = engine::RenderSystem::Current()) {
        const int width = system->renderer().OutputSize().x;
        if (width > 0) return width;
    }
    return UI_Main::ScreenWidth;
}

}  // namespace

void Splash::Awake() {
    if (googlelogo != nullptr) googlelogo->SetActive(true);
    if (companylogo != nullptr) companylogo->SetActive(false);
}

void Splash::Start() {
    StartCoroutine(CompanylogoStart());
    screenWidth = DrawnWidth();
    // Multiplying first keeps the integer result right: 1080 gives 1920, while 16 / 9 alone would
    // be 1.
    screenHeight = screenWidth * 16 / 9;
    UI_Main::ScreenWidth = screenWidth;
    UI_Main::ScreenHeight = screenHeight;
}

engine::Routine Splash::CompanylogoStart() {
    co_await engine::WaitForSeconds{0.9f};
    if (googlelogo != nullptr) googlelogo->SetActive(false);
    if (companylogo != nullptr) companylogo->SetActive(true);
    co_await engine::WaitForSeconds{0.1f};
    engine::SceneManager::LoadScene("Threematch");
}

Timechk* Timechk::instance = nullptr;

Timechk::~Timechk() {
    // Clears only its own entry, so the end of an older object leaves a newer one registered.
    if (instance == this) instance = nullptr;
}

void Timechk::Awake() {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    instance = this;
}

void Timechk::Start() {
    LogoTime = engine::Time::realtimeSinceStartup();
}

void Timechk::OnApplicationPause(bool paused) {
    // Only pausing clears the flag; resuming does not set it again.
    if (!paused) return;
    isLoadingChek = false;
    Debug::Log("TimeChk_Pause");
}

void Timechk::Destroy() {
    engine::GameObject::Destroy(&gameObject());
}
