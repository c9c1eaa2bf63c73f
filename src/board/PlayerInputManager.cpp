#include "board/PlayerInputManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

PlayerInputManager::PlayerInputManager() = default;

PlayerInputManager::~PlayerInputManager() {
    if (s_Instance == this) s_Instance = nullptr;
}

PlayerInputManager* PlayerInputManager::Instance() {
    if (s_Instance != nullptr) return s_Instance;
    if (auto* found = engine::GameObject::FindObjectOfType<PlayerInputManager>()) {
        s_Instance = found;
        s_Instance->gameObject().SetName("PlayerInputManager");
        return s_Instance;
    }
    engine::GameObject* object = engine::GameObject::Create("PlayerInputManager");
    engine::GameObject::DontDestroyOnLoad(object);
    s_Instance = object->AddComponent<PlayerInputManager>();
    return s_Instance;
}

void PlayerInputManager::SendClickEvent() {
    // Listeners may remove themselves while being told.
    const auto listeners = Instance()->m_OnClickItem;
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
