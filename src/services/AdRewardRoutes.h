#pragma once

#include <functional>
#include <string>

// Where the advert facade hands rewards and notices: the screens of the stage, the world
// map and the shop. The game's implementation is registered with the services; tests
// register their own.
class AdRewardRoutes {
public:
    virtual ~AdRewardRoutes() = default;
    // The continue popup's reward: closes the top popup and continues the stage with
    // `addMoves` more moves.
    virtual void ContinueStage(int addMoves) = 0;
    virtual bool IsShopOpen() = 0;
    // A reward nobody waits for is the free coins of the shop (when open) or the world map.
    virtual void FreeCoinReward(bool inShop) = 0;
    // The notice popup with `text`; either action may be empty.
    virtual void ShowNotice(const std::string& text, std::function<void()> ok,
                            std::function<void()> cancel) = 0;
};

// The routes through the popup hub and the match engine.
class GameRewardRoutes : public AdRewardRoutes {
public:
    void ContinueStage(int addMoves) override;
    bool IsShopOpen() override;
    void FreeCoinReward(bool inShop) override;
    void ShowNotice(const std::string& text, std::function<void()> ok,
                    std::function<void()> cancel) override;
};
