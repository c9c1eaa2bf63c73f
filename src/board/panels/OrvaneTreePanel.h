#pragma once

#include <array>
#include <vector>

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "engine/base/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

class Item;

// A four-cell item tree; the four cells share this one panel. Each hit grows a fruit; the
// fourth throws the stage's four tree pieces onto plain pieces of the board. It never leaves.
class OrvaneTreePanel : public Panel {
public:
    static constexpr int kFruits = 4;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kThrowWindup = 0.5f;
    static constexpr float kFlightTime = 0.8f;
    static constexpr float kFruitGrowTime = 0.3f;
    static constexpr float kBurstTime = 0.5f;
    // The tree stands over its four cells: its middle lies this far from the head cell's.
    static constexpr engine::Vector3 kTreeCentre{0.36f, -0.36f, 0};

    // A fruit marker on the crown, placed relative to the head cell's centre.
    struct Fruit {
        bool m_Shown = false;
        float m_Scale = 0.0f;
        engine::Vector3 m_LocalPosition{};
    };
    // The burst over the tree as it throws: its progress runs from 0 to 1 while it shows.
    struct Burst {
        bool m_Active = false;
        float m_Progress = 0.0f;
    };

    int OrvaneCnt = 0;
    // The fruit markers in the order they grow.
    std::array<Fruit, kFruits> m_ListOrvane{};
    Burst GenerateEffect;
    // A hit is being processed: further hits are refused.
    bool isCo_Orvane = false;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    bool FitsCell(const Board& board, int def, int val) const override;
    void Brust(Board* arroundRoot, PanelAction Complete) override;
    void Orvane_Init();

private:
    struct Throw {
        Board* target;
        ItemType type;
        ColorType color;
    };

    engine::Routine Co_OrvaneProcess(PanelAction Complete, unsigned generation);
    void Grow();
    void PlayGenerateEffect();
    void Play(engine::Sequence sequence);
    // Picks the targets and marks them; the pieces land after their flight.
    std::vector<Throw> StartThrow();
    // The thrown piece's copy flies from where it hung on the tree (`hanging`, from the head
    // cell) to its target.
    void ThrowFruit(const Item& fruit, const Board& target, engine::Vector3 hanging) const;
    static void Land(const std::vector<Throw>& throws);
    void Finish(const PanelAction& Complete);
};
