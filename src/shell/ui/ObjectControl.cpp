/*
 * A coroutine shows the objects in list order, and deactivation cancels it before hiding them.
 */
#include "shell/ui/ObjectControl.h"

#include "engine/core/GameObject.h"

void ObjectControl::Awake() {
    HideAll();
}

void ObjectControl::OnEnable() {
    // Ends a sequence still running, so two never overlap.
    StopAllCoroutines();
    StartCoroutine(ShowInTurn());
}

void ObjectControl::OnDisable() {
    StopAllCoroutines();
    HideAll();
}

engine::Routine ObjectControl::ShowInTurn() {
    for (std::size_t i = 0; i < m_ListObj.size(); ++i) {
        engine::GameObject* object = m_ListObj[i];
        // Null entries are skipped without costing a wait.
        if (object == nullptr) continue;
        object->SetActive(true);
        co_await engine::WaitForSeconds{0.1f};
    }
}

void ObjectControl::HideAll() {
    for (auto it = m_ListObj.rbegin(); it != m_ListObj.rend(); ++it) {
        if (*it != nullptr) (*it)->SetActive(false);
    }
}
