#pragma once

#include <string>

#include "data/stage/MissionInfo.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// One goal icon of the stage HUD: the goal's sprite and what is still to be done, a check
// mark once it is done.
class GoalItem : public engine::Behaviour {
public:
    static constexpr int IconSize = 40;

    // The goal sprite of a kind; empty for kinds without one.
    static std::string GetMissionSpriteName(int kind);
    // The piece sprite of a colour; empty for other values.
    static std::string GetNormalSpriteName(int kind);

    // Builds the icon, count and check mark under this object.
    void Build(int depth);
    // Shows the goal and its count and takes the slot's own place.
    void SetInfo(const MissionInfo& info, int index);
    void SetSprite(int kind);
    // Shows the count (as a percentage with `per`), or the check mark at 0 or below.
    void SetLabel(int num, bool per = false);

    // Where the slot stands when it shows a goal, unless the screen lays the goals out.
    engine::Vector3 m_LocalPos{};
    MissionInfo m_Info;
    int m_Index = 0;
    engine::UISprite* Icon = nullptr;
    engine::UILabel* CountLabel = nullptr;
    engine::UISprite* Check = nullptr;
};
