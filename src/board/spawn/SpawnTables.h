#pragma once

#include "data/stage/MysteryData.h"
#include "data/stage/S_TreeData.h"

// The mystery-outcome and item-tree weight tables, loaded on first use and kept for the run.
// A table that cannot be loaded is logged and replaced by one whose every row draws the
// plain piece, so the draws stay safe.
class SpawnTables {
public:
    // Loads both tables the first time; later calls keep them.
    void Init();
    bool IsLoaded() const { return m_Loaded; }

    MysteryData m_MysteryData;
    S_TreeData m_S_TreeData;

private:
    bool m_Loaded = false;
};
