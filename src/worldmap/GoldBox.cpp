/*
 * Opens a gold box with touch switched off meanwhile. openAniSetting starts the animation and
 * blocks touch, which stays blocked until ChangeGoldBox, registered by name in Awake, swaps the
 * box for its opened sprite and allows touch again.
 */
#include "worldmap/GoldBox.h"

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "shell/GameManager.h"

namespace {

void SetTouch(bool allowed) {
    if (GameManager::Instance != nullptr) GameManager::Instance->m_isTouch = allowed;
}

}  // namespace

void GoldBox::Awake() {
    RegisterMethod("ChangeGoldBox", [this] { ChangeGoldBox(); });
}

void GoldBox::openAniSetting() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("BOX_OPEN", true);
    SetTouch(false);
}

void GoldBox::ChangeGoldBox() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("BOX_OPEN", false);
    gameObject().SetActive(false);
    if (OpenGoldBox != nullptr) OpenGoldBox->SetActive(true);
    Debug::Log("ChangeGoldBox::::::::::::::::::");
    SetTouch(true);
}
