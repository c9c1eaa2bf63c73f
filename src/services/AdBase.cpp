/*
 * Default behaviour for advert back ends: one readiness flag answers for all advert types, and
 * Ad_Show records the request in static fields, so a later call from any back end overwrites it.
 */
#include "services/AdBase.h"

#include <utility>

#include "data/Debug.h"
#include "engine/core/Time.h"
#include "services/AdManager.h"

bool AdBase::isADTypeReady(ADType) const {
    return m_IsAdTypeReady;
}

void AdBase::Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                     std::string location) {
    Debug::Log("[ADBASE] Ad_Show " + gameObject().name() + ", In " +
               std::to_string(engine::Time::time()));
    if (AdManager::Instance != nullptr) AdManager::Instance->IsAdPlaying = true;
    event_name = eventName;
    event_param_name = eventParamName;
    RewardADLocation = std::move(location);
}

void AdBase::Ad_IntertitialShow(std::function<void()>) {}
