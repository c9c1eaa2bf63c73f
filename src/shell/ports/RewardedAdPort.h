#pragma once

#include <functional>
#include <string>

// Rewarded adverts as the popups offer them; implemented by the advert facade. Without one
// registered no advert is offered.
class RewardedAdPort {
public:
    virtual ~RewardedAdPort() = default;
    virtual bool isRewardReady() = 0;
    // Shows a rewarded advert for `location` (also its analytics location); `complete` gets
    // once whether it paid out. False when none could be shown: the facade's notice opens.
    virtual bool ShowReward(const std::string& location, std::function<void(bool)> complete) = 0;
};
