#include "services/Cheat.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "services/AdManager.h"
#include "shell/GameManager.h"

Cheat* Cheat::Instance = nullptr;

Cheat::Cheat() {
    Instance = this;
}

Cheat::~Cheat() {
    if (Instance == this) Instance = nullptr;
}

void Cheat::TestCase1() {
    AdManager::FullAd_Show(nullptr);
    // From the effects generator: a test score must not shift the gameplay draws.
    const int score = engine::Random::Effects().Range(10000, 20000);
    if (GameManager::Instance != nullptr)
        GameManager::Instance->GPGS_AchivenmentCompare(AchievementType::Score, score);
}

void Cheat::TestCase2(float TimeScale) {
    engine::Time::SetTimeScale(TimeScale);
}
