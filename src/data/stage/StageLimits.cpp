/*
 * Tests the numbers of a stage against fixed ranges and describes the first one that fails. Check
 * goes through the panels, then the goals, then the single settings, and stops at the first fault;
 * no value is corrected. An empty result means that all the tests passed. Outside does the
 * comparison and the wording for the range tests, so the messages share one form.
 */
#include "data/stage/StageLimits.h"

#include <array>
#include <utility>

#include "data/enums/EnumTable.h"
#include "data/stage/Stage.h"

namespace {

// Both bounds are allowed values. The parameters are 64-bit so that counts, list sizes and star
// scores can share it; limit_Move at -1 yields "limit_Move = -1 is out of range 0.." followed by
// kMaxMoves.
std::optional<std::string> Outside(const std::string& field, std::int64_t value, std::int64_t min,
                                   std::int64_t max) {
    if (value >= min && value <= max) return std::nullopt;
    return field + " = " + std::to_string(value) + " is out of range " + std::to_string(min) +
           ".." + std::to_string(max);
}

// Splits the index into column and row: 12 gives x = 12 % 9 = 3 and y = 12 / 9 = 1, so the text is
// "cell 12 (x 3, y 1)".
std::string CellName(std::size_t cell) {
    return "cell " + std::to_string(cell) + " (x " + std::to_string(cell % Stage::LineCount) +
           ", y " + std::to_string(cell / Stage::LineCount) + ")";
}

// Goes through the cells in index order and each stack from the bottom up, so the fault returned
// is the first in that order. An empty stack passes.
std::optional<std::string> CheckPanels(const Stage& stage) {
    constexpr int kLastCell = static_cast<int>(Stage::CellCount) - 1;
    for (std::size_t cell = 0; cell < stage.panels.size(); ++cell) {
        const auto& list = stage.panels[cell].listinfo;
        const std::string where = CellName(cell) + " panels[" + std::to_string(cell) + "]";
        if (auto fault = Outside(where + " panel count", static_cast<std::int64_t>(list.size()), 0,
                                 StageLimits::kMaxPanelsPerCell)) {
            return fault;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const PanelData& panel = list[i];
            // Ends in a dot so that a member name can be appended, as in
            // "panels[12].listinfo[0].defence".
            const std::string field = where + ".listinfo[" + std::to_string(i) + "].";
            // An entry without its member keeps the record's default, which names no kind.
            if (!EnumTable::FromValue<PanelType>(static_cast<std::int64_t>(panel.paneltype))) {
                return field + "paneltype is missing";
            }
            // The lower bound comes from kMinDefence rather than 0 because defence also uses -1.
            if (auto fault = Outside(field + "defence", panel.defence, StageLimits::kMinDefence,
                                     StageLimits::kMaxDefence)) {
                return fault;
            }
            // A stele's value is the cell index of its head.
            const bool stele = panel.paneltype == PanelType::Stele;
            // A stele gets the range 0..80, so its value can index the cell arrays; other panels
            // get the general range.
            if (auto fault =
                    Outside(field + "value", panel.value, stele ? 0 : StageLimits::kMinValue,
                            stele ? kLastCell : StageLimits::kMaxValue)) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

// Only count is tested here. A stage without goals passes.
std::optional<std::string> CheckGoals(const Stage& stage) {
    for (std::size_t i = 0; i < stage.missionInfo.size(); ++i) {
        if (auto fault = Outside("missionInfo[" + std::to_string(i) + "].count",
                                 stage.missionInfo[i].count, 0, StageLimits::kMaxGoalCount)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckSettings(const Stage& s) {
    constexpr int kCells = static_cast<int>(Stage::CellCount);
    // The size is written out and must equal the number of rows. Too many rows do not compile; too
    // few leave a null name, from which Outside cannot build its string.
    const std::array<std::pair<const char*, int>, 22> pieceCounts = {{
        {"food_MaxExist", s.food_MaxExist},
        {"food_SpawnCnt", s.food_SpawnCnt},
        {"Spiral_MinExist", s.Spiral_MinExist},
        {"Spiral_MaxExist", s.Spiral_MaxExist},
        {"Spiral_SpawnCnt", s.Spiral_SpawnCnt},
        {"Donut_MinExist", s.Donut_MinExist},
        {"Donut_MaxExist", s.Donut_MaxExist},
        {"Donut_SpawnCnt", s.Donut_SpawnCnt},
        {"TimeBomb_MinExist", s.TimeBomb_MinExist},
        {"TimeBomb_MaxExist", s.TimeBomb_MaxExist},
        {"TimeBomb_SpawnCnt", s.TimeBomb_SpawnCnt},
        {"Bear_MaxExist", s.Bear_MaxExist},
        {"Mystery_MinExist", s.Mystery_MinExist},
        {"Mystery_MaxExist", s.Mystery_MaxExist},
        {"Mystery_SpawnCnt", s.Mystery_SpawnCnt},
        {"Chameleon_MinExist", s.Chameleon_MinExist},
        {"Chameleon_MaxExist", s.Chameleon_MaxExist},
        {"Chameleon_SpawnCnt", s.Chameleon_SpawnCnt},
        {"Key_MinExist", s.Key_MinExist},
        {"Key_MaxExist", s.Key_MaxExist},
        {"Key_SpawnCnt", s.Key_SpawnCnt},
        {"focus count", static_cast<int>(s.focus.size())},
    }};
    // These are amounts, not indexes, so 81 itself is allowed: a full board passes and 82 fails.
    for (const auto& [name, value] : pieceCounts) {
        if (auto fault = Outside(name, value, 0, kCells)) return fault;
    }
    if (auto fault = Outside("limit_Move", s.limit_Move, 0, StageLimits::kMaxMoves)) return fault;
    // As with the table above, a new row needs the size raised with it.
    const std::array<std::pair<const char*, int>, 10> intervals = {{
        {"food_Interval", s.food_Interval},
        {"Spiral_Interval", s.Spiral_Interval},
        {"Donut_Interval", s.Donut_Interval},
        {"TimeBomb_Interval", s.TimeBomb_Interval},
        {"Bear_Interval", s.Bear_Interval},
        {"IceCream_Interval", s.IceCream_Interval},
        {"IceCreamCreator_Interval", s.IceCreamCreator_Interval},
        {"Mystery_Interval", s.Mystery_Interval},
        {"Chameleon_Interval", s.Chameleon_Interval},
        {"Key_Interval", s.Key_Interval},
    }};
    // Zero is accepted for each interval, so code that divides by one has to handle it.
    for (const auto& [name, value] : intervals) {
        if (auto fault = Outside(name, value, 0, StageLimits::kMaxInterval)) return fault;
    }
    if (auto fault = Outside("TimeBomb_FirstCount", s.TimeBomb_FirstCount, 0,
                             StageLimits::kMaxTimeBombCount)) {
        return fault;
    }
    // The scores have a loop of their own because they are 64-bit and the tables above hold int.
    for (const auto& [name, value] :
         {std::pair{"scoreStar1", s.scoreStar1}, std::pair{"scoreStar2", s.scoreStar2},
          std::pair{"scoreStar3", s.scoreStar3}}) {
        if (auto fault = Outside(name, value, 0, StageLimits::kMaxStarScore)) return fault;
    }
    return std::nullopt;
}

}  // namespace

// The order decides which fault is reported when a stage has several: a bad panel hides a bad goal
// or setting until it is put right.
std::optional<std::string> StageLimits::Check(const Stage& stage) {
    if (auto fault = CheckPanels(stage)) return fault;
    if (auto fault = CheckGoals(stage)) return fault;
    return CheckSettings(stage);
}
