#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}  // namespace engine

// What the world map needs of the layers above it. Each is implemented and registered by
// its owner: the advert facade, the timer service and the popup hub.

// Rewarded adverts, the mediation SDK's debugger and the maker's more-games page.
class MapAdvertPort {
public:
    virtual ~MapAdvertPort() = default;
    virtual bool IsRewardReady() const = 0;
    // Plays a rewarded advert for `location`; `complete` gets whether it paid out.
    virtual void ShowReward(const std::string& location, std::function<void(bool)> complete) = 0;
    // Opens the mediation SDK's debugger once the SDK is initialised.
    virtual void OpenMediationDebugger() = 0;
    virtual void ShowBanner(bool isOn) = 0;
    // Opens the maker's more-games page through the platform bridge.
    virtual void CallMoreGame() = 0;
    // The banner sprites of the cross-promotion list, in list order.
    virtual std::vector<std::string> CrossPromotionSprites() const = 0;
    // Opens the store page of cross-promotion entry `index`.
    virtual void ShowCrossPromotion(int index) = 0;
};

// The timer service's cool-downs as the world-map HUD uses them.
class MapTimerPort {
public:
    using TextDisplay = std::function<void(const std::string&)>;

    virtual ~MapTimerPort() = default;
    virtual bool Started() const = 0;
    // Loads the saved deadlines and starts the one-second tick.
    virtual void Init() = 0;
    virtual bool FreeCoinCoolTime() const = 0;
    virtual bool SuperSaleOn() const = 0;
    virtual bool SteminaRefilling() const = 0;
    // Starts and saves the free-coin cool-down ending at `deadline` (ticks); answers its
    // first countdown text (empty when it has already passed).
    virtual std::string StartFreeCoinCoolTime(std::int64_t deadline) = 0;
    // The PVP stamina countdown, each second, while `owner` lives.
    virtual void SubscribeSteminaTime(const engine::Component& owner, TextDisplay display) = 0;
    virtual void UnsubscribeSteminaTime(const engine::Component& owner) = 0;
};

// The popup hub's ads-free offer.
class MapPopupsPort {
public:
    virtual ~MapPopupsPort() = default;
    // The hub's pending full-screen-advert flag, read and cleared.
    virtual bool TakeAdDisplayPending() = 0;
    // Whether the ads-free offer is due on this entry.
    virtual bool AddFreePopSetting() = 0;
};
