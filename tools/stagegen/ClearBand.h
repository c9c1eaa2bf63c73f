#pragma once

// The share of the automatic player's plays (in percent, over many seeds) that should clear
// a stage, chosen by its place on the curve.
struct ClearBand {
    int low;
    int high;
};
