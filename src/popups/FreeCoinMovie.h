#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// A free-coin button outside the world-map HUD: a rewarded advert grants the current
// free-reward row and starts its cool-down, and while enabled the button takes the timer
// service's free-coin countdown and its end.
class FreeCoinMovie : public engine::Behaviour {
public:
    static constexpr int DailyRewardPop = 0;
    static constexpr int FreeRewardListPop = 34;

    // The button (with its animator), its countdown label and its shine.
    engine::GameObject* freecoin = nullptr;
    engine::UILabel* freecointime = nullptr;
    engine::GameObject* freecoineffect = nullptr;

    void FreeCoinSetting();
    void freecoindisplay();
    void VideoRewardResultSetting();
    void freecointimedisplay(const std::string& time);
    void freecoinclick();
    void AdsRewardResult(bool isSuccess);
    void freecoinlistclick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAnimation(bool playing);
    void ShowTime(bool shown);
};
