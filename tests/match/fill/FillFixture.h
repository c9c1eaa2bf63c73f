#pragma once

#include <optional>

#include "../../board/gravity/GravityFixture.h"
#include "data/DataManager.h"
#include "match/fill/DropOrder.h"
#include "match/fill/DropPaths.h"

// A stage built as the stage start builds it, with the appearing colours the stage names.
class FillFixture : public GravityFixture {
public:
    // The stage record as the stage start uses it: without its own gravity every cell
    // takes its pieces from above.
    void UseStage(const Stage& loaded) {
        stage = loaded;
        if (!stage.isUseGravity || stage.DropDirs.size() != Stage::CellCount) {
            stage.DropDirs.clear();
            stage.CreateGravity();
        }
        appear.clear();
        for (std::size_t i = 0; i < stage.appearColor.size(); ++i) {
            if (stage.appearColor[i]) appear.push_back(static_cast<ColorType>(i + 1));
        }
        Build();
    }

    // A floor of Default_Full cells with plain pieces of random colour everywhere.
    static Stage PlainStage(int colours) {
        Stage s;
        s.CreateGravity();
        s.defaultSpawnLine.fill(true);
        s.items.fill(ItemType::Normal);
        s.colors.fill(ColorType::Rnd);
        for (int i = 0; i < colours; ++i) s.appearColor[static_cast<std::size_t>(i)] = true;
        for (auto& cell : s.panels) cell.listinfo.push_back({PanelType::Default_Full, 1, 0, ""});
        return s;
    }

    // Frames of the Matching step's gravity until still; -1 when still moving after `limit`.
    int SettleInOrder(DropOrder& order, const std::vector<Board*>& starts, int limit = 3000) {
        for (int frame = 1; frame <= limit; ++frame) {
            order.Drop(gravity, starts);
            if (!gravity.AnyMoving()) return frame;
            gravity.Update(kFrame);
        }
        return -1;
    }
};
