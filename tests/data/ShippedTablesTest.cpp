/*
 * Loads the game's tables through TableDataManager and checks the promises other code relies on
 * when it indexes them: row counts, value ranges, order and texts in every language. The fixture
 * loads them afresh before each test and keeps the errors logged on the way, so the tests only
 * look at the filled lists. Some tests also read the raw files, to check line ends and to compare
 * the text table with its written note.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "data/TableDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

namespace {

using engine::LogLevel;
using store_test::LoggedLines;

// The tables the game ships, read from the repository's resources.
class ShippedTablesTest : public store_test::StoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the engine starts before the table manager is asked for;
        // TearDown undoes this in reverse. Headless mode lets the tests run without a display.
        StoreTest::SetUp();
        engine::Engine::Init({.headless = true});
        tables = TableDataManager::Instance();
        // Opened before the first load so that it hears every table, and copied into errors at the
        // end because it goes out of scope with SetUp.
        LoggedLines log;
        tables->Load_GateWay();
        tables->Load_GoldBox();
        tables->Load_Shop();
        tables->Load_DailyReward();
        tables->Load_FoodTruck();
        tables->Load_MissionGold();
        tables->Load_BuyGold();
        tables->Load_Achivement();
        tables->Load_Cp();
        tables->Load_FreeCoinReward();
        tables->Load_PackageItem();
        tables->Load_Character();
        tables->Load_ADPresent();
        tables->Load_FreeBoxReward();
        tables->Load_StartReward();
        tables->Load_LocalizingTable();
        errors = log.At(LogLevel::Error);
    }
    void TearDown() override {
        engine::Engine::Reset();
        StoreTest::TearDown();
    }

    // Searches by the index stored in the row, not by its position in the list.
    bool HasText(int index) const {
        return std::any_of(tables->m_LocalizingData.begin(), tables->m_LocalizingData.end(),
                           [&](const LocalizingT& row) { return row.index == index; });
    }

    // Borrowed from Instance() and not deleted by the fixture.
    TableDataManager* tables = nullptr;
    std::vector<std::string> errors;
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutError) {
    // The message after << is evaluated only when the check fails, and then errors holds at least
    // one entry, so front() is valid.
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* name :
         {"1_gateway", "2_goldbox", "4_daily_reward", "5_store", "6_foodcar", "7_mission",
          "8_buyprice", "9_gpgs", "10_cp", "11_freecoin", "12_specialitem", "13_Character",
          "14_adbonus", "15_freeBox", "15_starreward", "Text"}) {
        // Reads the file as plain text, apart from the parsed rows, to check the form of the file:
        // LF line ends and a line end after the last row.
        auto text = engine::Resources::LoadText(std::string("Table/") + name);
        ASSERT_TRUE(text.has_value()) << name;
        EXPECT_EQ(text->find('\r'), std::string::npos) << name << " has CR line ends";
        EXPECT_FALSE(text->empty()) << name;
        EXPECT_EQ(text->back(), '\n') << name;
    }
}

TEST_F(ShippedTablesTest, RowsTheScreensIndexAreThere) {
    EXPECT_EQ(tables->m_ShopList.size(), 9u);
    EXPECT_EQ(tables->m_packageitem.size(), 8u);
    ASSERT_EQ(tables->m_DailyReward.size(), 11u);
    for (const DailyReward& row : tables->m_DailyReward) {
        // Type 1 rows hold a number from 0 to 2 in reward1. All others must be type 0, with a
        // positive reward1 that is not above reward2: 100 and 300 pass, 300 and 100 do not.
        if (row.type == 1) {
            EXPECT_TRUE(row.reward1 >= 0 && row.reward1 <= 2) << row.index;
        } else {
            EXPECT_EQ(row.type, 0) << row.index;
            EXPECT_TRUE(row.reward1 > 0 && row.reward2 >= row.reward1) << row.index;
        }
    }
    // Continue prices 1-3, booster prices 4-6, star gold 7-9, sale gold 11, gate price 13.
    ASSERT_GE(tables->m_buyprice.size(), 14u);
    // Rows are picked by position counting from 0, so row 13 needs at least 14 entries, which the
    // ASSERT above secures. Inserting a row in the middle of the table would shift every price
    // after it.
    for (int row : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13}) {
        EXPECT_GT(tables->m_buyprice[static_cast<std::size_t>(row)].buyprice, 0) << row;
    }
    EXPECT_FALSE(tables->m_FreeRewardlist.empty());
    for (const FreeReward& row : tables->m_FreeRewardlist) {
        EXPECT_GT(row.cooltime, 0);
        if (row.type == 1) {
            EXPECT_TRUE(row.kind >= 1 && row.kind <= 3) << row.index;
        }
    }
    EXPECT_FALSE(tables->m_StarRewardlist.empty());
    EXPECT_FALSE(tables->m_GateWay.empty());
    // 292 is the number of shipped stages that ShippedStagesTest expects too, so both change when
    // stages are added.
    for (const GoldBoxStage& row : tables->m_GoldBoxStage) {
        EXPECT_TRUE(row.stage >= 1 && row.stage <= 292) << row.index;
    }
    for (const MissionGold& row : tables->m_missiongold) {
        // Counts entries above zero, whatever their size: amounts 1, 0, 2 pass, while 1, 1, 1
        // fail.
        EXPECT_EQ(std::count_if(row.item.begin(), row.item.end(), [](int n) { return n > 0; }), 2)
            << "mission reward row " << row.index << " must name exactly two boosters";
    }
    for (const FreeBox& row : tables->m_FreeBoxlist) {
        if (row.type != 1) continue;
        // The kind is a text with a number in it, and all its digits are joined: a text with a
        // single 2 gives 2, but one with a 1 and a later 2 gives 12 and fails.
        std::string digits;
        for (char c : row.kind) {
            if (c >= '0' && c <= '9') digits += c;
        }
        // Must stop the test here, since std::stoi throws on a text without digits.
        ASSERT_FALSE(digits.empty()) << row.kind;
        EXPECT_TRUE(std::stoi(digits) >= 1 && std::stoi(digits) <= 3) << row.kind;
    }
}

TEST_F(ShippedTablesTest, AchievementStepsLieTogetherInRisingOrder) {
    const std::map<AchievementType, std::size_t> steps = {
        {AchievementType::Stage, 7},           {AchievementType::Star, 10},
        {AchievementType::Combo, 5},           {AchievementType::Score, 8},
        {AchievementType::Winning_streaks, 2}, {AchievementType::Win, 5}};
    std::map<AchievementType, std::vector<int>> values;
    // Kinds whose block of rows has ended. When the kind changes, the previous one is added, so a
    // later row of that kind shows that its steps are split. With rows Stage, Star, Stage, the
    // third row finds Stage in the set.
    std::set<AchievementType> finished;
    AchievementType previous{};
    for (std::size_t i = 0; i < tables->m_achivement.size(); ++i) {
        const GPGSAchivement& row = tables->m_achivement[i];
        // The first row has no predecessor, and previous still holds its initial value then, which
        // must not be marked as finished.
        if (i > 0 && row.type != previous) finished.insert(previous);
        EXPECT_FALSE(finished.count(row.type)) << "kind " << static_cast<int>(row.type) << " split";
        values[row.type].push_back(row.value);
        previous = row.type;
    }
    for (const auto& [type, count] : steps) {
        EXPECT_EQ(values[type].size(), count) << static_cast<int>(type);
        // Equal neighbours pass as well; only a step lower than the one before it fails.
        EXPECT_TRUE(std::is_sorted(values[type].begin(), values[type].end()));
    }
    // 37 is the sum of the counts in steps (7 + 10 + 5 + 8 + 2 + 5), so there is no room for a row
    // of any other kind.
    EXPECT_EQ(tables->m_achivement.size(), 37u);
}

TEST_F(ShippedTablesTest, CharactersAndAdvertPresentsAreUsable) {
    // The ghost opponents draw characters 0 to 3; only eight can be owned.
    ASSERT_GE(tables->m_characters.size(), 4u);
    EXPECT_LE(tables->m_characters.size(), 8u);
    for (std::size_t i = 0; i < tables->m_characters.size(); ++i) {
        const CharacterData& row = tables->m_characters[i];
        // The index must equal the position, so a character's number can be used directly to pick
        // its row.
        EXPECT_EQ(row.index, static_cast<int>(i));
        EXPECT_TRUE(HasText(row.name_text_index)) << row.name_text_index;
        EXPECT_GT(row.offensive_amount + row.defensive_amount + row.subsidiary_amount, 0.0f);
    }
    EXPECT_EQ(tables->m_characters[0].buy_type, CharacterBuyType::Free);

    ASSERT_FALSE(tables->m_ADPresents.empty());
    // total_prob is one static value for the whole table, not a field of each row, and has to
    // match the prob_index of the last row. The ASSERT before it makes back() valid.
    EXPECT_EQ(ADPresentData::total_prob, tables->m_ADPresents.back().prob_index);
    for (const ADPresentData& row : tables->m_ADPresents) {
        auto type = static_cast<int>(row.item_type);
        // Compares enum numbers, so the check depends on the order of ItemType: reordering it
        // changes which presents are allowed.
        EXPECT_TRUE(type >= static_cast<int>(ItemType::Butterfly) &&
                    type <= static_cast<int>(ItemType::Rainbow))
            << row.index;
        EXPECT_GT(row.prob, 0);
    }
}

TEST_F(ShippedTablesTest, EveryTextRowHasAllElevenLanguages) {
    std::set<int> seen;
    for (const LocalizingT& row : tables->m_LocalizingData) {
        // insert reports false when the index is already in the set, which reveals a duplicate
        // row.
        EXPECT_TRUE(seen.insert(row.index).second) << "row " << row.index << " twice";
        const std::string* texts[] = {&row.kor, &row.eng, &row.ja, &row.zh_TW, &row.zh_CN, &row.hi,
                                      &row.ar,  &row.ru,  &row.de, &row.pl,    &row.fr};
        // The English text decides whether a row has a {0} to fill in. Each language must then
        // agree: a text missing it would drop the value, and a stray one would be shown to the
        // player.
        bool placeholder = row.eng.find("{0}") != std::string::npos;
        for (const std::string* text : texts) {
            EXPECT_FALSE(text->empty()) << "row " << row.index;
            EXPECT_EQ(text->find("{0}") != std::string::npos, placeholder) << "row " << row.index;
        }
    }
}

TEST_F(ShippedTablesTest, TheRowNoteListsExactlyTheTableRows) {
    std::ifstream note(engine::Resources::PathOf("Table/Text.rows", ".md"));
    ASSERT_TRUE(note.is_open());
    std::set<int> listed;
    std::string line;
    while (std::getline(note, line)) {
        int index = 0;
        char bar = 0;
        std::istringstream in(line);
        // Picks up lines that start with a bar and a number, so "| 12 | ..." gives 12. Headings,
        // rulers and blank lines fail one of the reads and are passed over.
        if (in >> bar >> index && bar == '|') listed.insert(index);
    }
    std::set<int> rows;
    for (const LocalizingT& row : tables->m_LocalizingData) rows.insert(row.index);
    // Comparing whole sets catches both directions: a table row missing from the note and a noted
    // row no longer in the table.
    EXPECT_EQ(listed, rows);
}

}  // namespace
