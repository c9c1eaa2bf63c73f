#include "popups/Popup_Manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPanel.h"
#include "shell/GAMESTATE.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "stage_ui/GameOverPop.h"
#include "stage_ui/GameResultPop.h"

namespace {

constexpr int kBackgroundDepth = 5;
// Shown after a timed wait of game time; child popups show on the next frame.
constexpr float kParentsWait = 0.2f;

engine::Ref<Popup_Manager>& cached() {
    static engine::Ref<Popup_Manager> instance;
    return instance;
}

// The show mode by index; indices in neither list keep the mode of the previous push.
constexpr std::array kChildPopups = {3, 4, 5, 6, 7, 8, 12, 14, 15, 19, 20, 22, 23, 24};
constexpr std::array kParentsPopups = {0,  1,  2,  9,  10, 11, 13, 16, 17, 18,
                                       21, 26, 27, 32, 33, 34, 35, 36, 38};

PopUpType ModeOf(int index, PopUpType previous) {
    auto listed = [index](const auto& list) {
        return std::find(list.begin(), list.end(), index) != list.end();
    };
    if (listed(kChildPopups)) return PopUpType::child;
    if (listed(kParentsPopups)) return PopUpType::parents;
    return previous;
}

void PlayEffect(const char* clip) {
    SoundManager::Instance().PlayEffect(clip, false, 1.0f);
}

void SetTouch(bool value) {
    if (GameManager::Instance != nullptr) GameManager::Instance->m_isTouch = value;
}

}  // namespace

Popup_Manager* Popup_Manager::INSTANCE() {
    engine::Ref<Popup_Manager>& instance = cached();
    if (!instance) instance = engine::GameObject::FindObjectOfType<Popup_Manager>();
    return instance.get();
}

void Popup_Manager::Start() {
    Init();
}

void Popup_Manager::Init() {
    for (engine::GameObject* popup : popup_list) {
        if (popup != nullptr) popup->SetActive(false);
    }
    beforeindex = -1;
    popup_stack.clear();
    if (popup_bg != nullptr) {
        SetDepth(*popup_bg, kBackgroundDepth);
        popup_bg->SetActive(false);
    }
}

bool Popup_Manager::Available(int index) {
    if (index >= 0 && index < PopupIndex::Count &&
        popup_list[static_cast<std::size_t>(index)] != nullptr)
        return true;
    if (m_ReportedMissing.insert(index).second) {
        Debug::LogWarning("Popup " + std::to_string(index) + " is not available");
    }
    return false;
}

void Popup_Manager::Popup_Push(int index) {
    popup_index = index;
    Popup_Push();
}

void Popup_Manager::Popup_Push() {
    const int i = popup_index;
    if (i == beforeindex || !Available(i)) return;
    beforeindex = i;
    m_popuptype = ModeOf(i, m_popuptype);
    StartCoroutine(displaypop(i));
}

engine::Routine Popup_Manager::displaypop(int index) {
    popup_stack.push_back(index);
    BackgroundUnderTop();
    if (popup_bg != nullptr) popup_bg->SetActive(true);
    SetTouch(false);
    if (m_popuptype == PopUpType::child) {
        co_await engine::NextFrame{};
    } else {
        co_await engine::WaitForSeconds{kParentsWait};
    }
    SetTouch(true);
    // Closed again during the wait.
    if (std::find(popup_stack.begin(), popup_stack.end(), index) == popup_stack.end()) co_return;
    popup_list[static_cast<std::size_t>(index)]->SetActive(true);
    Debug::Log("popup_index::::::::::::::::::::" + std::to_string(index));
    Debug::Log("popup_stack::::::::::::::::::::" + std::to_string(popup_stack.size()));
    OnShow(index);
}

void Popup_Manager::OnShow(int index) {
    if (index == PopupIndex::GameOver || index == PopupIndex::ShuffleOver) {
        if (GameOverPop* pop = GameOverAt(index)) pop->Init();
        PlayEffect(index == PopupIndex::GameOver ? "gameover" : "popup");
    } else if (index == PopupIndex::GameResult) {
        if (GameResultPop* pop = GameResultAt(index)) pop->Init();
    }
}

void Popup_Manager::Popup_Pop(int _pop_index) {
    if (_pop_index != -1 && !Available(_pop_index)) return;
    PlayEffect("button_click");
    beforeindex = -1;
    if (popup_stack.empty()) {
        if (popup_bg != nullptr) popup_bg->SetActive(false);
        if (_pop_index != -1) popup_list[static_cast<std::size_t>(_pop_index)]->SetActive(false);
        return;
    }
    const int top = popup_stack.back();
    popup_stack.pop_back();
    popup_list[static_cast<std::size_t>(_pop_index == -1 ? top : _pop_index)]->SetActive(false);
    if (popup_stack.empty()) {
        if (popup_bg != nullptr) popup_bg->SetActive(false);
        return;
    }
    BackgroundUnderTop();
    if (popup_stack.back() == PopupIndex::GameOver) {
        if (GameOverPop* pop = GameOverAt(PopupIndex::GameOver)) pop->UpdateGold();
    }
}

bool Popup_Manager::isPopupAlive(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return false;
    const engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr && popup->activeInHierarchy() &&
           std::find(popup_stack.begin(), popup_stack.end(), index) != popup_stack.end();
}

GameOverPop* Popup_Manager::GameOverAt(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return nullptr;
    engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr ? popup->GetComponent<GameOverPop>() : nullptr;
}

void Popup_Manager::SetGameOver(int continueType, int failCnt) {
    GameOverPop* pop = GameOverAt(PopupIndex::GameOver);
    if (pop == nullptr) return;
    pop->continueType = continueType;
    pop->failCnt = failCnt;
}

GameResultPop* Popup_Manager::GameResultAt(int index) const {
    if (index < 0 || index >= PopupIndex::Count) return nullptr;
    engine::GameObject* popup = popup_list[static_cast<std::size_t>(index)];
    return popup != nullptr ? popup->GetComponent<GameResultPop>() : nullptr;
}

void Popup_Manager::BackgroundUnderTop() {
    if (popup_bg == nullptr) return;
    SetDepth(*popup_bg, kBackgroundDepth);
    if (popup_stack.empty()) return;
    const engine::GameObject* top = popup_list[static_cast<std::size_t>(popup_stack.back())];
    SetDepth(*popup_bg, DepthOf(*top) - 1);
}

int Popup_Manager::DepthOf(const engine::GameObject& popup) {
    const engine::UIPanel* panel = popup.GetComponent<engine::UIPanel>();
    return panel != nullptr ? panel->depth() : 0;
}

void Popup_Manager::SetDepth(engine::GameObject& object, int depth) {
    if (auto* panel = object.GetComponent<engine::UIPanel>()) panel->SetDepth(depth);
}
