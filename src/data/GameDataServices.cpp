/*
 * Answers questions the save data asks about the rest of the game, from an installed object or
 * from a built-in default. Set swaps the shared pointer and Get reads it on each call, so a
 * reference from Get must not be kept across a later Set.
 */
#include "data/GameDataServices.h"

#include <algorithm>

#include "data/GameData.h"

namespace {

std::shared_ptr<const GameDataServices>& current() {
    static std::shared_ptr<const GameDataServices> services;
    return services;
}

}  // namespace

int GameDataServices::CurrentStage(const GameData& data) const {
    return data.CurrentStage;
}

// With CurrentStage 4 and seven digits in BestStartData this gives max(5, 7) = 7.
int GameDataServices::WorldStageCount(const GameData& data) const {
    return std::max(data.CurrentStage + 1, static_cast<int>(data.BestStartData.size()));
}

bool GameDataServices::IsPlayFromEditor() const {
    return false;
}

bool GameDataServices::IsInterstitialReady() const {
    return false;
}

const GameDataServices& GameDataServices::Get() {
    static const GameDataServices defaults;
    const auto& services = current();
    return services ? *services : defaults;
}

void GameDataServices::Set(std::shared_ptr<const GameDataServices> services) {
    current() = std::move(services);
}
