#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The star-gate sign on a stage button: its background by gate number and the stars it asks.
class gateway : public engine::Behaviour {
public:
    engine::UISprite* bg = nullptr;
    engine::UILabel* needstar = nullptr;

    // Background sprite "<index + 1>_GateWay".
    void gatewaybgsetting(int index);
};
