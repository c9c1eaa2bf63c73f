/*
 * Describes one level as plain data and lists its fields for the JSON code. The constructor
 * supplies the defaults, the field table ties each file key to its member, and Check tests the
 * result, ending with StageLimits. StageProtection reorders items, colors and panels in place and
 * keeps what it needs to undo this in the key members at the end. Code that uses cell positions
 * therefore needs a stage that has already been put back in order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/enums/ColorType.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/enums/MissionType.h"
#include "data/enums/Mystery.h"
#include "data/enums/S_Tree.h"
#include "data/json/JsonFields.h"
#include "data/stage/MissionInfo.h"
#include "data/stage/Pannels.h"

// One level as its stage file holds it. Cell index = x + 9 y (column x, row y from the top).
// The field order is the member order of the stage file.
class Stage {
public:
    // The 9 by 9 board: index 80 is x 8, y 8. The cell arrays and the permutations in
    // StageProtection all have this length.
    static constexpr std::size_t CellCount = 81;
    // Serves both as the number of columns and as the number of rows, and StageLimits divides by
    // it to turn a cell index into x and y.
    static constexpr std::size_t LineCount = 9;
    static constexpr std::size_t ColorCount = 6;
    static constexpr std::size_t TreeItemCount = 4;

    using SpawnLine = std::array<bool, LineCount>;

    // The eight row masks, OrvaneTreeItem and OrvaneTreeItemColor have no initialiser in this
    // class and rely on the constructor to fill them; without it their contents would be
    // indeterminate.
    Stage();

    // Appends one U entry per cell; the list is not cleared first.
    void CreateGravity();

    // Indexed by cell, with one or more directions for each. An empty outer list is valid and
    // means that the directions have not been made yet, while an empty inner list is refused by
    // Check.
    std::vector<std::vector<DROP_DIR>> DropDirs;
    bool isUseGravity = false;
    // A stack moves as a whole when the stage is scrambled, but the numbers inside its panels are
    // not rewritten. The head cell in a stele's value therefore refers to the order before
    // scrambling.
    std::array<Pannels, CellCount> panels{};
    // The braces only zero the array; the constructor then sets each entry to Normal, and each
    // entry of colors to None.
    std::array<ItemType, CellCount> items{};
    std::array<ColorType, CellCount> colors{};
    // Cell indexes in 0..80, at most 81 of them. This list is not scrambled with the cell arrays,
    // so its entries refer to the restored order.
    std::vector<int> focus;

    // Column masks, indexed by x. The braces make them all false, so a new stage has no column
    // switched on, whereas the row masks further down start all true.
    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};
    // Row masks of the column lines above, consulted only when isUseGravity is set.
    SpawnLine defaultSpawnLineY;
    SpawnLine foodSpawnLineY;
    SpawnLine SpiralSpawnLineY;
    SpawnLine DonutSpawnLineY;
    SpawnLine TimeBombSpawnLineY;
    SpawnLine MysterySpawnLineY;
    SpawnLine ChameleonSpawnLineY;
    SpawnLine KeySpawnLineY;

    std::array<bool, ColorCount> appearColor{};  // entry i: colour i + 1 is used
    // The star scores are 64-bit, unlike the other numbers here, and StageLimits tests each
    // against 0..kMaxStarScore.
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    // StageLimits accepts 0 to kMaxMoves.
    int limit_Move = 0;

    // Stored separately from the flags that follow: neither the constructor nor Check derives one
    // from the other, so code that changes the mission has to set both.
    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isPVPJamMission = false;
    bool isPVPMission = false;
    // May be empty, and its length is not limited by Check; only the count of each goal is tested.
    std::vector<MissionInfo> missionInfo;

    // In this group and those below, StageLimits holds the _MinExist, _MaxExist and _SpawnCnt
    // numbers to 0..81 and the _Interval numbers to 0..kMaxInterval, both ends included.
    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    // Has a limit of its own, kMaxTimeBombCount, rather than the cell count, and starts at 15
    // where its neighbours start at 0.
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0;
    int Bear_Interval = 0;
    // This interval and the next start at 1 while the others start at 0; the range check accepts 0
    // for them as well.
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    // Entry i here goes with entry i of OrvaneTreeItemColor; a new stage has Line_X with colour
    // Rnd in all four.
    std::array<ItemType, TreeItemCount> OrvaneTreeItem;
    std::array<ColorType, TreeItemCount> OrvaneTreeItemColor;

    // Protection (stage scrambling); _SRKey is -1 in a file saved unprotected.
    int _SRKey = 0;
    // Cipher text written by Protect. Unscramble compares it with the stage number, _SRKey and the
    // application's identity, so changing _SRKey alone makes the check fail.
    std::string _SecurityKey;
    // The enciphered permutations of items, colors and panels, in that order. Each array has its
    // own, so exchanging two of these texts would put cells in the wrong places.
    std::string _ORIKey;
    std::string _ORCKey;
    std::string _ORPKey;

    // Compares the protection members too. A stage that was protected and then unscrambled keeps
    // its keys, so it differs from a copy taken before Protect even though the cells match.
    bool operator==(const Stage&) const = default;
};

template <>
struct JsonFields<Stage> {
    // The quoted names are the keys in the file, so renaming a member must leave its text alone. A
    // new member of Stage needs an entry here, at the same place as in the class.
    static constexpr auto list = std::make_tuple(
        JsonField{"DropDirs", &Stage::DropDirs}, JsonField{"isUseGravity", &Stage::isUseGravity},
        JsonField{"panels", &Stage::panels}, JsonField{"items", &Stage::items},
        JsonField{"colors", &Stage::colors}, JsonField{"focus", &Stage::focus},
        JsonField{"defaultSpawnLine", &Stage::defaultSpawnLine},
        JsonField{"foodSpawnLine", &Stage::foodSpawnLine},
        JsonField{"SpiralSpawnLine", &Stage::SpiralSpawnLine},
        JsonField{"DonutSpawnLine", &Stage::DonutSpawnLine},
        JsonField{"TimeBombSpawnLine", &Stage::TimeBombSpawnLine},
        JsonField{"MysterySpawnLine", &Stage::MysterySpawnLine},
        JsonField{"ChameleonSpawnLine", &Stage::ChameleonSpawnLine},
        JsonField{"KeySpawnLine", &Stage::KeySpawnLine},
        JsonField{"defaultSpawnLineY", &Stage::defaultSpawnLineY},
        JsonField{"foodSpawnLineY", &Stage::foodSpawnLineY},
        JsonField{"SpiralSpawnLineY", &Stage::SpiralSpawnLineY},
        JsonField{"DonutSpawnLineY", &Stage::DonutSpawnLineY},
        JsonField{"TimeBombSpawnLineY", &Stage::TimeBombSpawnLineY},
        JsonField{"MysterySpawnLineY", &Stage::MysterySpawnLineY},
        JsonField{"ChameleonSpawnLineY", &Stage::ChameleonSpawnLineY},
        JsonField{"KeySpawnLineY", &Stage::KeySpawnLineY},
        JsonField{"appearColor", &Stage::appearColor}, JsonField{"scoreStar1", &Stage::scoreStar1},
        JsonField{"scoreStar2", &Stage::scoreStar2}, JsonField{"scoreStar3", &Stage::scoreStar3},
        JsonField{"limit_Move", &Stage::limit_Move}, JsonField{"missionType", &Stage::missionType},
        JsonField{"isOrderNMission", &Stage::isOrderNMission},
        JsonField{"isOrderSMission", &Stage::isOrderSMission},
        JsonField{"isWaferMission", &Stage::isWaferMission},
        JsonField{"isFoodMission", &Stage::isFoodMission},
        JsonField{"isBearMission", &Stage::isBearMission},
        JsonField{"isIceCreamMission", &Stage::isIceCreamMission},
        JsonField{"isJamMission", &Stage::isJamMission},
        JsonField{"isPVPJamMission", &Stage::isPVPJamMission},
        JsonField{"isPVPMission", &Stage::isPVPMission},
        JsonField{"missionInfo", &Stage::missionInfo},
        JsonField{"food_MaxExist", &Stage::food_MaxExist},
        JsonField{"food_Interval", &Stage::food_Interval},
        JsonField{"food_SpawnCnt", &Stage::food_SpawnCnt},
        JsonField{"Spiral_MinExist", &Stage::Spiral_MinExist},
        JsonField{"Spiral_MaxExist", &Stage::Spiral_MaxExist},
        JsonField{"Spiral_Interval", &Stage::Spiral_Interval},
        JsonField{"Spiral_SpawnCnt", &Stage::Spiral_SpawnCnt},
        JsonField{"Donut_MinExist", &Stage::Donut_MinExist},
        JsonField{"Donut_MaxExist", &Stage::Donut_MaxExist},
        JsonField{"Donut_Interval", &Stage::Donut_Interval},
        JsonField{"Donut_SpawnCnt", &Stage::Donut_SpawnCnt},
        JsonField{"TimeBomb_MinExist", &Stage::TimeBomb_MinExist},
        JsonField{"TimeBomb_MaxExist", &Stage::TimeBomb_MaxExist},
        JsonField{"TimeBomb_Interval", &Stage::TimeBomb_Interval},
        JsonField{"TimeBomb_SpawnCnt", &Stage::TimeBomb_SpawnCnt},
        JsonField{"TimeBomb_FirstCount", &Stage::TimeBomb_FirstCount},
        JsonField{"Bear_MaxExist", &Stage::Bear_MaxExist},
        JsonField{"Bear_Interval", &Stage::Bear_Interval},
        JsonField{"IceCream_Interval", &Stage::IceCream_Interval},
        JsonField{"IceCreamCreator_Interval", &Stage::IceCreamCreator_Interval},
        JsonField{"Mystery_SettingType", &Stage::Mystery_SettingType},
        JsonField{"Mystery_MinExist", &Stage::Mystery_MinExist},
        JsonField{"Mystery_MaxExist", &Stage::Mystery_MaxExist},
        JsonField{"Mystery_Interval", &Stage::Mystery_Interval},
        JsonField{"Mystery_SpawnCnt", &Stage::Mystery_SpawnCnt},
        JsonField{"Chameleon_MinExist", &Stage::Chameleon_MinExist},
        JsonField{"Chameleon_MaxExist", &Stage::Chameleon_MaxExist},
        JsonField{"Chameleon_Interval", &Stage::Chameleon_Interval},
        JsonField{"Chameleon_SpawnCnt", &Stage::Chameleon_SpawnCnt},
        JsonField{"Key_MinExist", &Stage::Key_MinExist},
        JsonField{"Key_MaxExist", &Stage::Key_MaxExist},
        JsonField{"Key_Interval", &Stage::Key_Interval},
        JsonField{"Key_SpawnCnt", &Stage::Key_SpawnCnt},
        JsonField{"S_Tree_SettingType", &Stage::S_Tree_SettingType},
        JsonField{"OrvaneTreeItem", &Stage::OrvaneTreeItem},
        JsonField{"OrvaneTreeItemColor", &Stage::OrvaneTreeItemColor},
        JsonField{"_SRKey", &Stage::_SRKey}, JsonField{"_SecurityKey", &Stage::_SecurityKey},
        JsonField{"_ORIKey", &Stage::_ORIKey}, JsonField{"_ORCKey", &Stage::_ORCKey},
        JsonField{"_ORPKey", &Stage::_ORPKey});

    // Drop directions are either absent (made by CreateGravity) or one non-empty list per
    // cell; focus entries must name cells; every number within its StageLimits range.
    static std::optional<std::string> Check(const Stage& stage);
};
