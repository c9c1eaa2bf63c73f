#pragma once

// What two swapped special pieces do together, as the board AI scores it.
enum class CombinType {
    None = -1,
    Cross = 0,
    BoubleCross = 1,
    BigCross = 2,
    CBigCross = 3,
    BigBomb = 4,
    RainbowCombin = 5
};
