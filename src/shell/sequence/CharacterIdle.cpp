/*
 * Enabling the object reads the equipped character, finds its animator and starts a loop that
 * waits a random time and then plays one of that character's two idle states. The loop runs as a
 * coroutine until the behaviour is disabled.
 */
#include "shell/sequence/CharacterIdle.h"

#include <array>
#include <cfenv>
#include <cmath>

#include "data/SecurityPlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"

namespace {

// Both lists are indexed by CharacterIndex and must stay the same length: character 2 plays "Eye"
// or "ear_move".
constexpr std::array<const char*, 4> kFirstList{"Eye", "Eye", "Eye", "face"};
constexpr std::array<const char*, 4> kSecondList{"mouth", "Idle", "ear_move", "weapon"};

}  // namespace

float CharacterIdle::IdleWait(float drawn) {
    // nearbyint rounds ties to even under the default rounding mode.
    return std::nearbyint(drawn * 4) / 4;
}

void CharacterIdle::Init() {
    CharacterIndex = SecurityPlayerPrefs::GetInt("EquipCharacterIndex", 0);
    if (CharacterAnimator == nullptr)
        CharacterAnimator = gameObject().GetComponentInChildren<engine::Animator>();
    if (CharacterAnimator != nullptr) CharacterAnimator->Play("Initialize");
    // Ends the loop of an earlier Init, so that two never run side by side.
    StopAllCoroutines();
    StartCoroutine(PlayIdleAnimation());
}

engine::Routine CharacterIdle::PlayIdleAnimation() {
    while (enabled()) {
        co_await engine::WaitForSeconds{IdleWait(engine::Random::Effects().Range(3.0f, 10.0f))};
        // Checked after each wait, because OnDisable clears the animator.
        if (CharacterAnimator != nullptr) CharacterAnimator->Play(GetRandomStateName());
    }
}

std::string CharacterIdle::GetRandomStateName() const {
    const bool first = engine::Random::Effects().Range(0, 2) == 0;
    if (CharacterIndex < 0 || CharacterIndex >= static_cast<int>(kFirstList.size())) return "Idle";
    const auto index = static_cast<std::size_t>(CharacterIndex);
    return first ? kFirstList[index] : kSecondList[index];
}
