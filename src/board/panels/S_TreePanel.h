#pragma once

#include <utility>

#include "board/panels/Panel.h"
#include "data/enums/ColorType.h"
#include "data/enums/ItemType.h"
#include "data/enums/S_Tree.h"

class S_TreeData;

// A tree that drops a random piece when hit.
class S_TreePanel : public Panel {
public:
    // The tree's drop on its cell, drawn from the stage's weight row.
    void S_TreeItemCreate();
    // The column drawn from the stage's weight row; a missing row or an empty draw gives
    // Normal.
    static S_TreeItemType ChooseItem(const S_TreeData& data, S_TreeSettingType setting);
    // The piece a column makes and its colour: Rnd for coloured kinds, None for the rest.
    static std::pair<ItemType, ColorType> PieceOf(S_TreeItemType column);

protected:
    void OnHit() override;
};
