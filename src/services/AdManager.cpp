#include "services/AdManager.h"

#include <string>

#include "data/Debug.h"

AdManager& AdManager::Instance() {
    static AdManager instance;
    return instance;
}

void AdManager::Init() {
    if (isInit) return;
    isInit = true;
    Debug::Log("[AdManager] Init: no advert network, adverts stay unavailable");
}

void AdManager::ShowBanner(int position) {
    Debug::Log("[AdManager] ShowBanner " + std::to_string(position));
}

bool AdManager::isADTypeReady(AdBase::ADType) const {
    return false;
}

bool AdManager::FullAd_Show(const std::function<void()>& onComplete) {
    if (!Instance().isADTypeReady(AdBase::ADType::Intertitial)) return false;
    if (onComplete) onComplete();
    return true;
}
