#pragma once

#include <string>

#include "board/ActiveCount.h"
#include "board/items/Item.h"
#include "board/items/SwitchingListener.h"

// Coloured piece whose count (its value) drops by one with every accepted move; the stage
// fails when a bomb on the board reaches 0.
class TimeBombItem : public Item, public ActiveCount<TimeBombItem>, public SwitchingListener {
public:
    static constexpr int kWarningCount = 5;
    // The warning pulse: out to this scale and back, once.
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseTime = 0.3f;
    static constexpr int kPulseLoops = 2;

    // The count as drawn on the piece.
    std::string m_TextMesh;
    // The warning effect is on: 5 or fewer moves left.
    bool BurstEffect = false;
    // The next count change is the first since Init: it shows the warning without a pulse.
    bool firstset = true;
    // The latest change pulsed the piece.
    bool m_Pulse = false;

    int m_TimeBombCnt() const { return m_Value; }
    void SetTimeBombCnt(int count);

    // A copy (carried by a belt) or a bomb made with a count keeps it; a new bomb without one
    // takes the stage's first count.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(ItemAction Complete) override;
    void SwitchingApply() override { SetTimeBombCnt(m_TimeBombCnt() - 1); }

private:
    void Pulse();
};
