#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfacePicture.h"
#include "board/items/ItemManager.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "board/view/BoardArt.h"
#include "board/view/BoardSpriteName.h"
#include "data/enums/EnumTable.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderName.h"
#include "stage_ui/GoalItem.h"

namespace {

using engine::PlaceholderName;
using Picture = test_support::SurfacePicture;

// The sprite names of one kind, lower-cased as the board view asks for them.
struct KindSprites {
    std::string kind;
    std::vector<std::string> sprites;
};

// Every gimmick piece and panel kind of the templates, with the sprites it shows.
std::vector<KindSprites> GimmickKinds() {
    std::vector<KindSprites> kinds;
    ItemManager items;
    EXPECT_TRUE(items.LoadTemplates());
    for (const EnumEntry& entry : EnumTable::Entries<ItemType>()) {
        const auto type = static_cast<ItemType>(entry.value);
        const ItemObj* obj = items.GetTemplate(type);
        // The plain and special pieces are drawn from their own names (BoardSpriteName).
        if (obj == nullptr || !BoardSpriteName::OfPiece(type, 1).empty()) continue;
        KindSprites kind{std::string(entry.name), {}};
        for (const std::string& sprite : obj->sprites)
            kind.sprites.push_back(PlaceholderName::Lower(sprite));
        kinds.push_back(kind);
    }
    PanelManager panels;
    EXPECT_TRUE(panels.LoadTemplates());
    for (const EnumEntry& entry : EnumTable::Entries<PanelType>()) {
        const auto type = static_cast<PanelType>(entry.value);
        const Panel* info = panels.GetPanelInfo(type);
        // The floor and the hole are the board's own tiles.
        if (info == nullptr || type == PanelType::Default_Full || type == PanelType::Default_Empty)
            continue;
        KindSprites kind{std::string(entry.name), {}};
        for (const std::string& sprite : info->List_Sprite)
            kind.sprites.push_back(PlaceholderName::Lower(sprite));
        kinds.push_back(kind);
    }
    return kinds;
}

// The goal icons that are not a plain or special piece's own picture.
std::vector<std::string> GoalIcons() {
    std::vector<std::string> names;
    for (int kind = 0; kind <= 64; ++kind) {
        const std::string name = GoalItem::GetMissionSpriteName(kind);
        if (!name.empty() && BoardSpriteName::Parse(name).kind != BoardSpriteName::Kind::Piece)
            names.push_back(name);
    }
    return names;
}

// Every two of the pictures differ by more than `least` (mean pixel difference).
void ExpectAllDiffer(const std::vector<std::string>& names, const std::vector<Picture>& pictures,
                     double least) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(test_support::MeanPixelDifference(pictures[i], pictures[j]), least)
                << names[i] << " vs " << names[j];
}

class GimmickArtTest : public ::testing::Test {
protected:
    GimmickArtTest() { BoardArt::Register(art_); }

    Picture Draw(const std::string& name) {
        const std::optional<engine::PlaceholderImage> image = BoardArt::DrawGimmick(name);
        if (!image || image->surface == nullptr) {
            ADD_FAILURE() << name << " falls back to the labelled placeholder";
            return Picture(*art_.Draw("btn_missing").surface);
        }
        return Picture(*image->surface);
    }

    engine::PlaceholderArt art_{nullptr};
};

TEST_F(GimmickArtTest, EveryGimmickSpriteAndGoalIconHasAPictureOfItsOwn) {
    const std::vector<KindSprites> kinds = GimmickKinds();
    ASSERT_GT(kinds.size(), 40u);
    for (const KindSprites& kind : kinds)
        for (const std::string& sprite : kind.sprites) {
            SCOPED_TRACE(kind.kind);
            EXPECT_EQ(Draw(sprite).width, 96) << sprite;
        }
    const std::vector<std::string> goals = GoalIcons();
    ASSERT_GT(goals.size(), 30u);
    for (const std::string& goal : goals) EXPECT_EQ(Draw(goal).width, 96) << goal;
}

// A player tells the kinds apart at a glance: no two kinds share a look, except the four
// quarters of the one item tree, which share their sprites.
TEST_F(GimmickArtTest, NoTwoKindsLookAlike) {
    std::vector<std::string> names;
    for (const KindSprites& kind : GimmickKinds())
        if (!kind.sprites.empty() && kind.kind.rfind("OrvaneTree_", 0) != 0)
            names.push_back(kind.sprites.front());
    names.push_back("panel_orvanetree_1");
    std::vector<Picture> pictures;
    for (const std::string& name : names) pictures.push_back(Draw(name));
    ExpectAllDiffer(names, pictures, 0.02);
}

// Where a kind changes its sprite with its defence or its colour, each sprite looks
// different.
TEST_F(GimmickArtTest, EachSpriteOfAKindLooksDifferent) {
    for (const KindSprites& kind : GimmickKinds()) {
        SCOPED_TRACE(kind.kind);
        std::vector<Picture> pictures;
        for (const std::string& sprite : kind.sprites) pictures.push_back(Draw(sprite));
        ExpectAllDiffer(kind.sprites, pictures, 0.01);
    }
}

TEST_F(GimmickArtTest, GoalIconsDifferFromEachOther) {
    const std::vector<std::string> goals = GoalIcons();
    std::vector<Picture> pictures;
    for (const std::string& goal : goals) pictures.push_back(Draw(goal));
    ExpectAllDiffer(goals, pictures, 0.02);
}

TEST_F(GimmickArtTest, OtherNamesAreNoGimmicks) {
    for (const char* name : {"item_01", "panel_floor_0", "item_jellymon_7", "item_jellymon_1_03",
                             "panel_bread_block_x", "mission_q", "btn_ok", "food_07"})
        EXPECT_EQ(BoardArt::DrawGimmick(name), std::nullopt) << name;
}

}  // namespace
