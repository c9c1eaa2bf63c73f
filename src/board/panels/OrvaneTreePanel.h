#pragma once

#include <vector>

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "engine/base/Math.h"
#include "engine/core/Routine.h"

class Item;

// A four-cell item tree; the four cells share this one panel. Each hit grows a fruit; the
// fourth throws the stage's four tree pieces onto plain pieces of the board. It never leaves.
class OrvaneTreePanel : public Panel {
public:
    static constexpr int kFruits = 4;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kThrowWindup = 0.5f;
    static constexpr float kFlightTime = 0.8f;

    int OrvaneCnt = 0;
    // A hit is being processed: further hits are refused.
    bool isCo_Orvane = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    bool FitsCell(const Board& board, int def, int val) const override;
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    void Orvane_Init() { OrvaneCnt = 0; }

private:
    struct Throw {
        Board* target;
        ItemType type;
        ColorType color;
    };

    engine::Routine Co_OrvaneProcess(PanelAction Complete, unsigned generation);
    void Grow();
    // Picks the targets and marks them; the pieces land after their flight.
    std::vector<Throw> StartThrow();
    // The thrown piece's copy flies from where it hung on the tree to its target.
    void ThrowFruit(const Item& fruit, const Board& target, engine::Vector3 hanging) const;
    static void Land(const std::vector<Throw>& throws);
    void Finish(const PanelAction& Complete);
};
