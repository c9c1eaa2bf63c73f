/*
 * Keeps a list of callbacks with ids and calls them in the order they were added when a press is
 * reported. Constructor and destructor keep s_Live up to date, and Instance relies on it to adopt
 * a manager that already exists before making one.
 */
#include "board/PlayerInputManager.h"

#include <algorithm>

#include "data/Debug.h"
#include "engine/core/GameObject.h"

PlayerInputManager::PlayerInputManager() {
    s_Live.push_back(this);
}

PlayerInputManager::~PlayerInputManager() {
    std::erase(s_Live, this);
    // Cleared so that the next Instance call looks again instead of returning a dead manager.
    if (s_Instance == this) s_Instance = nullptr;
}

PlayerInputManager* PlayerInputManager::Instance() {
    if (s_Instance != nullptr) return s_Instance;
    if (s_Live.size() == 1) {
        s_Instance = s_Live.front();
        s_Instance->gameObject().SetName("PlayerInputManager");
        return s_Instance;
    }
    if (s_Live.size() > 1) {
        Debug::LogError("Multiple Manager Found. Destory All.");
        for (PlayerInputManager* manager : s_Live)
            engine::GameObject::Destroy(&manager->gameObject());
    }
    engine::GameObject* object = engine::GameObject::Create("PlayerInputManager");
    engine::GameObject::DontDestroyOnLoad(object);
    s_Instance = object->AddComponent<PlayerInputManager>();
    return s_Instance;
}

void PlayerInputManager::SendClickEvent() {
    // Listeners may remove themselves while being told.
    const auto listeners = Instance()->m_OnClickItem;
    // The loop runs over the copy, so a listener removed by an earlier one is still called this
    // once.
    for (const auto& [id, listener] : listeners) {
        if (listener) listener();
    }
}

int PlayerInputManager::AddOnClickItem(std::function<void()> listener) {
    m_OnClickItem.emplace_back(m_NextId, std::move(listener));
    return m_NextId++;
}

void PlayerInputManager::RemoveOnClickItem(int id) {
    std::erase_if(m_OnClickItem, [id](const auto& entry) { return entry.first == id; });
}
