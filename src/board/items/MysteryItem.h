#pragma once

#include "board/ActiveCount.h"
#include "board/items/Item.h"
#include "data/enums/Mystery.h"

class MysteryData;

// Coloured piece that turns into another kind when it bursts.
class MysteryItem : public Item, public ActiveCount<MysteryItem> {
public:
    // Shows itself and completes; the cell then turns it into its drawn outcome.
    void Brust(ItemAction Complete) override;
    void CombineBrust(ItemType combinetype, ItemAction Complete) override;
    // The outcome for the stage's weight row; on a belt cell only outcomes that are pieces
    // can be drawn. A missing row or an empty draw gives Normal.
    static MysteryItemType ChooseOutcome(const MysteryData& data, MysterySettingType setting,
                                         bool onBelt);
};
