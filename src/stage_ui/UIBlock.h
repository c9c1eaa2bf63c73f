#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class UISprite;
}

// Two HUD sprites that mask the board's empty rows: Top_spr covers the screen from the
// first used row up, Bottom_spr from the last used row down, so pieces entering or leaving
// through empty rows stay hidden. Placed each time the object becomes active and whenever
// the board has moved since.
class UIBlock : public engine::Behaviour {
public:
    // World heights under the board camera of the two lines, from the world y of the board's
    // top row and its empty rows at the top and at the bottom.
    static float TopLine(float fieldY, int topEmpty);
    static float BottomLine(float fieldY, int bottomEmpty);

    void Refresh();

    engine::UISprite* Top_spr = nullptr;
    engine::UISprite* Bottom_spr = nullptr;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Board placement last used; the lines are placed again only when it changes.
    float m_FieldY = 0;
    int m_TopEmpty = -1;
    int m_BottomEmpty = -1;
};
