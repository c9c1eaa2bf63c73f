#pragma once

#include <vector>

#include "data/enums/ColorType.h"

class MatchManager;
class Stage;

// The help a stage gets at its start after repeated failures: extra moves, and from the
// fourth failure on one or two colours made rare (demoted to the end of the colour list)
// or taken out. Colours that the stage's goals count are never touched.
class CrazyLevel {
public:
    struct Help {
        int addMoves = 0;
        // Tenths of a chance for the last colour of the list; 0 when none is demoted.
        int crazyColorProb = 0;
    };

    // Works out the help for `failCount` failures and changes `colors` (the stage's
    // appearing colours, ascending) to match.
    static Help Choose(int stageIndex, int failCount, const Stage& stage,
                       std::vector<ColorType>& colors);
    // At a stage start, after the goals and colours are set: applies the help for the
    // stage's saved failure count to the runner.
    static void Setting(MatchManager& mgr);
};
