#pragma once

#include <functional>
#include <string>

#include "data/enums/FB_EVENT_NAME.h"
#include "engine/core/Behaviour.h"

// Common ground of the advert back ends: readiness and the analytics context of the last
// rewarded advert.
class AdBase : public engine::Behaviour {
public:
    enum class ADType { Intertitial = 0, Reward = 1, Banner = 2, Native = 3, AppOpen = 4 };

    static inline std::string RewardADLocation;
    static inline FB_EVENT_NAME event_name = FB_EVENT_NAME::NONE;
    static inline FB_EVENT_PARAM_NAME event_param_name = FB_EVENT_PARAM_NAME::NONE;

    virtual bool IsAdReady() const { return m_IsAdReady; }
    virtual void SetIsAdReady(bool ready) { m_IsAdReady = ready; }
    virtual bool isADTypeReady(ADType type) const;
    virtual void Init() {}
    // Marks the facade's advert as playing and keeps the analytics context.
    virtual void Ad_Show(FB_EVENT_NAME eventName, FB_EVENT_PARAM_NAME eventParamName,
                         std::string location);
    virtual void Ad_IntertitialShow(std::function<void()> onComplete);

    virtual void ShowBanner(bool /*isOn*/) {}
    virtual void DestroyBanner() {}

protected:
    AdBase() = default;

    bool m_IsAdReady = false;
    bool m_IsAdTypeReady = false;
};
