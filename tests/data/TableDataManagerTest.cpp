/*
 * Runs the table loaders of TableDataManager on small text files written for each test. The
 * fixture points the resource root at a temporary folder, Write puts a table there, a loader reads
 * it, and the tests look at the row lists and the logged errors. Two large case lists apply the
 * same rule to many loaders: a bad row ends its table and keeps the rows before it. The others
 * deal with text lookup, the saved language, the advert draw and the character grades. Loaders
 * append, so tests that need empty lists make a new component.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreTestSupport.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"

namespace {

using engine::LogLevel;
using store_test::LoggedLines;

// The scene owns the component, so the reference is good until the engine is reset, and an engine
// must be running before the call. Each call gives a manager with empty lists of its own.
TableDataManager& NewTables() {
    return *engine::GameObject::Create("Tables")->AddComponent<TableDataManager>();
}

// A headless engine for the scene objects of one test.
struct HeadlessEngine {
    HeadlessEngine() { engine::Engine::Init({.headless = true}); }
    ~HeadlessEngine() { engine::Engine::Reset(); }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;
};

// Tables written for one test into a resource root of its own.
class TableDataManagerTest : public store_test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The old root is remembered before it is replaced, and TearDown restores it, because the
        // root is global and later tests would otherwise look in this folder.
        previousRoot_ = engine::Resources::Root();
        root_ = test_support::MakeTempFolder();
        std::filesystem::create_directories(root_ / "Table");
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        StoreTest::TearDown();
    }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps "\n" and "\r\n" exactly as the test wrote them on any platform. The
        // stream is a temporary that closes at the end of the statement, so the file is complete
        // before a loader opens it. Writing the same name again replaces the table.
        std::ofstream(root_ / "Table" / (name + ".txt"), std::ios::binary) << text;
    }

private:
    // Must stay above tables, whose initialiser already creates a scene object while the fixture
    // is being constructed, before SetUp runs. For the same reason it is a member and not started
    // in SetUp.
    HeadlessEngine engine_;

protected:
    TableDataManager& tables = NewTables();

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
};

// Builds one line of the text table: the index, then eleven texts in the order of the Language
// values. TextRow(7, "first") starts with "7|first-kor|first-eng" and ends with "first-fr" and a
// line feed.
std::string TextRow(int index, const std::string& stem) {
    std::string row = std::to_string(index);
    for (const char* language :
         {"kor", "eng", "ja", "zh_TW", "zh_CN", "hi", "ar", "ru", "de", "pl", "fr"}) {
        row += "|" + stem + "-" + language;
    }
    return row + "\n";
}

TEST_F(TableDataManagerTest, RowsAreReadInFileOrderWithStrictIntegers) {
    // The blanks around 25 are part of the test: integer fields accept white space at both ends.
    Write("1_gateway", "0|10|20|1\n1| 25 |45|2\n");
    // The price is kept as text, so a currency sign and a comma do no harm; columns are split at
    // the bar alone.
    Write("5_store", "0|1|$0.99|1200|100\n1|0|₩1,200|6500|0\n");
    Write("7_mission", "0|1|500|2|0|1\n");
    // Columns 2 to 4 are the grades for offence, defence and support. Row 0 has "S", "a" and "C",
    // giving 0.1, 0 and 0.02; row 1 has "B", "D" and "X", giving 0.04, 0.01 and 0. Neither the
    // lower-case nor the unknown letter ends the table.
    Write("13_Character", "0|120|S|a|C|0|1|0\n1|121|B|D|X|40|2|3000\n");
    tables.Load_GateWay();
    tables.Load_Shop();
    tables.Load_MissionGold();
    tables.Load_Character();

    ASSERT_EQ(tables.m_GateWay.size(), 2u);
    EXPECT_EQ(tables.m_GateWay[1].index, 1);
    EXPECT_EQ(tables.m_GateWay[1].stage, 25);
    EXPECT_EQ(tables.m_GateWay[1].needstar, 45);
    EXPECT_EQ(tables.m_GateWay[1].theme, 2);
    ASSERT_EQ(tables.m_ShopList.size(), 2u);
    EXPECT_EQ(tables.m_ShopList[1].price, "₩1,200");
    EXPECT_EQ(tables.m_ShopList[1].gold, 6500);
    ASSERT_EQ(tables.m_missiongold.size(), 1u);
    // The last three columns fill the array in file order.
    EXPECT_EQ(tables.m_missiongold[0].item, (std::array<int, 3>{2, 0, 1}));

    ASSERT_EQ(tables.m_characters.size(), 2u);
    const CharacterData& first = tables.m_characters[0];
    EXPECT_FLOAT_EQ(first.offensive_amount, 0.1f);
    EXPECT_FLOAT_EQ(first.defensive_amount, 0.0f);  // grades are upper-case letters only
    EXPECT_FLOAT_EQ(first.subsidiary_amount, 0.02f);
    EXPECT_EQ(first.buy_type, CharacterBuyType::Free);
    const CharacterData& second = tables.m_characters[1];
    EXPECT_EQ(second.require_stage, 40);
    EXPECT_EQ(second.buy_type, CharacterBuyType::Gold);
    EXPECT_EQ(second.buy_price, 3000);
    EXPECT_FLOAT_EQ(second.offensive_amount, 0.04f);
    EXPECT_FLOAT_EQ(second.defensive_amount, 0.01f);
    EXPECT_FLOAT_EQ(second.subsidiary_amount, 0.0f);
}

TEST_F(TableDataManagerTest, ABadFieldEndsTheTableKeepingTheRowsBefore) {
    // The two functions let one loop drive loaders that differ in method name, row type and list.
    // The error text is compared whole, since the loaders do not word it alike.
    struct Case {
        const char* resource;
        std::function<void(TableDataManager&)> load;
        std::function<std::size_t(const TableDataManager&)> rows;
        std::string error;
    };
    const Case cases[] = {
        {"1_gateway", [](TableDataManager& t) { t.Load_GateWay(); },
         [](const TableDataManager& t) { return t.m_GateWay.size(); }, "Load_GateWay"},
        {"2_goldbox", [](TableDataManager& t) { t.Load_GoldBox(); },
         [](const TableDataManager& t) { return t.m_GoldBoxStage.size(); }, "Load_GoldBox"},
        {"4_daily_reward", [](TableDataManager& t) { t.Load_DailyReward(); },
         [](const TableDataManager& t) { return t.m_DailyReward.size(); }, "Load_DailyReward"},
        {"5_store", [](TableDataManager& t) { t.Load_Shop(); },
         [](const TableDataManager& t) { return t.m_ShopList.size(); }, "Load_Shop"},
        {"6_foodcar", [](TableDataManager& t) { t.Load_FoodTruck(); },
         [](const TableDataManager& t) { return t.m_Foodtruck.size(); }, "Load_FoodTruck error"},
        {"7_mission", [](TableDataManager& t) { t.Load_MissionGold(); },
         [](const TableDataManager& t) { return t.m_missiongold.size(); },
         "Load_MissionGold error"},
        {"8_buyprice", [](TableDataManager& t) { t.Load_BuyGold(); },
         [](const TableDataManager& t) { return t.m_buyprice.size(); }, "Load_BuyGold error"},
        {"9_gpgs", [](TableDataManager& t) { t.Load_Achivement(); },
         [](const TableDataManager& t) { return t.m_achivement.size(); }, "Load_Achivement error"},
        {"11_freecoin", [](TableDataManager& t) { t.Load_FreeCoinReward(); },
         [](const TableDataManager& t) { return t.m_FreeRewardlist.size(); },
         "Load_FreeCoinReward error"},
        {"12_specialitem", [](TableDataManager& t) { t.Load_PackageItem(); },
         [](const TableDataManager& t) { return t.m_packageitem.size(); },
         "Load_PackageItem error"},
        {"14_adbonus", [](TableDataManager& t) { t.Load_ADPresent(); },
         [](const TableDataManager& t) { return t.m_ADPresents.size(); }, "Load_ADPresent error"},
        {"15_freeBox", [](TableDataManager& t) { t.Load_FreeBoxReward(); },
         [](const TableDataManager& t) { return t.m_FreeBoxlist.size(); },
         "Load_FreeBoxReward error"},
        {"15_starreward", [](TableDataManager& t) { t.Load_StartReward(); },
         [](const TableDataManager& t) { return t.m_StarRewardlist.size(); },
         "Load_starReward error"},
        {"Text", [](TableDataManager& t) { t.Load_LocalizingTable(); },
         [](const TableDataManager& t) { return t.m_LocalizingData.size(); },
         "Error :2  Load_LocalizingTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        // Eight columns, every one numeric; the third line's first field is not a number.
        Write(c.resource,
              "0|1|2|3|4|5|6|7|8|9|10|11\n1|1|2|3|4|5|6|7|8|9|10|11\n"
              "x2|1|2|3|4|5|6|7|8|9|10|11\n3|1|2|3|4|5|6|7|8|9|10|11\n");
        // A new manager per case, since loaders append to what is already in the lists. The log
        // listener comes after it, so it hears the loader and not the setup.
        TableDataManager& fresh = NewTables();
        LoggedLines log;
        c.load(fresh);
        EXPECT_EQ(c.rows(fresh), 2u);
        // Exactly one error is expected, so a field that is not a number brings no separate line
        // about ranges. The text table's "Error :2" carries the line number, counted from 0.
        EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{c.error});
    }
}

TEST_F(TableDataManagerTest, CharacterErrorsCarryTheirReason) {
    Write("13_Character", "0|120|S|A|B|0|1|0\n1|121|S|A|B|0|1\n");
    LoggedLines log;
    tables.Load_Character();
    EXPECT_EQ(tables.m_characters.size(), 1u);
    auto errors = log.At(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Load_Character error : line 1: column 7 is missing");
}

TEST_F(TableDataManagerTest, FieldEdgeCases) {
    // Reading stops at the first empty line; a CR before LF stays in the last field; extra
    // columns are ignored; integer fields may carry white space but nothing else.
    Write("15_starreward", "0|10|extra\n1|\t20\r\n\n2|30\n");
    Write("8_buyprice", "0|gold\r\n|1|\n1|continue|2|900\r\n");
    Write("10_cp", "A-1|5\r\n");
    LoggedLines log;
    tables.Load_StartReward();
    tables.Load_Cp();
    ASSERT_EQ(tables.m_StarRewardlist.size(), 2u);
    EXPECT_EQ(tables.m_StarRewardlist[1].value, 20);
    ASSERT_EQ(tables.m_cp.size(), 1u);
    EXPECT_EQ(tables.m_cp[0].num, "A-1");
    EXPECT_EQ(tables.m_cp[0].value, 5);
    // Surplus columns, a carriage return and an early empty line must not be reported. This check
    // stands before the next load, which does log an error into the same list.
    EXPECT_TRUE(log.At(LogLevel::Error).empty());

    tables.Load_BuyGold();  // the first line has only two columns
    EXPECT_TRUE(tables.m_buyprice.empty());
    EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{"Load_BuyGold error"});

    // A leading plus sign is accepted and gives 50. "5.0" is refused although its value is whole,
    // so only the first row is kept.
    Write("11_freecoin", "0|600|0|0|+50\n1|600|0|0|5.0\n");
    tables.Load_FreeCoinReward();
    ASSERT_EQ(tables.m_FreeRewardlist.size(), 1u);
    EXPECT_EQ(tables.m_FreeRewardlist[0].reward, 50);
}

TEST_F(TableDataManagerTest, LoadersAppendAndAMissingTableLogsItsError) {
    Write("2_goldbox", "0|12|300\n");
    tables.Load_GoldBox();
    // The second load adds the same row again; nothing clears the list between loads. Code that
    // wants to reload a table has to take that into account.
    tables.Load_GoldBox();
    EXPECT_EQ(tables.m_GoldBoxStage.size(), 2u);

    LoggedLines log;
    tables.Load_GateWay();
    tables.Load_LocalizingTable();
    auto errors = log.At(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);  // the resource loader's line and the table's own
    // Each missing table logs two lines, the loader's at the even positions and the table's own at
    // the odd ones. The text table reports 0 because no line was read before it gave up.
    EXPECT_EQ(errors[1], "Load_GateWay");
    EXPECT_EQ(errors[3], "Error :0  Load_LocalizingTable");
}

TEST_F(TableDataManagerTest, TextsComeFromTheCurrentLanguagesColumn) {
    // Index 7 appears twice on purpose: the lookup must return the text of the first row that has
    // it.
    Write("Text", TextRow(1, "ok") + TextRow(7, "first") + TextRow(7, "second"));
    tables.Load_LocalizingTable();
    EXPECT_EQ(tables.currentLanguage, TableDataManager::Language::EN);
    // No language has been set yet, so this also shows that a new manager starts with English.
    EXPECT_EQ(tables.GetLocalizeText(7), "first-eng");

    const char* columns[] = {"kor", "eng", "ja", "zh_TW", "zh_CN", "hi",
                             "ar",  "ru",  "de", "pl",    "fr"};
    // The numeric value of a language plus one is its column in the file, because column 0 holds
    // the index. Reordering either the enumeration or the table would mix up the languages.
    for (int i = 0; i < 11; ++i) {
        tables.currentLanguage = static_cast<TableDataManager::Language>(i);
        EXPECT_EQ(tables.GetLocalizeText(1), std::string("ok-") + columns[i]);
    }
    // One past the last language: an unknown value falls back to the English text.
    tables.currentLanguage = static_cast<TableDataManager::Language>(11);
    EXPECT_EQ(tables.GetLocalizeText(1), "ok-eng");

    tables.currentLanguage = TableDataManager::Language::FR;
    LoggedLines log;
    // An index without a row gives a fixed text and a warning rather than an empty string. The
    // message starts with the index that was asked for.
    EXPECT_EQ(tables.GetLocalizeText(404), "NULL Data");
    EXPECT_EQ(log.At(LogLevel::Warning), std::vector<std::string>{"404 : Localizing Data NULL"});
}

TEST_F(TableDataManagerTest, LanguageCodesMatchExactlyAndAreAlwaysSaved) {
    int refreshes = 0;
    tables.SetLabelRefresher([&] { ++refreshes; });
    struct Case {
        const char* code;
        TableDataManager::Language expected;
    };
    // The order of the cases matters, as the manager keeps its language from one to the next.
    // "zh_tw", "" and "FR" match no code exactly and leave the language of the case before, so
    // ZH_TW and FR are expected there. Moving such a case changes its expected value.
    const Case cases[] = {
        {"ko", TableDataManager::Language::KO},       {"zh_TW", TableDataManager::Language::ZH_TW},
        {"zh_tw", TableDataManager::Language::ZH_TW}, {"", TableDataManager::Language::ZH_TW},
        {"fr", TableDataManager::Language::FR},       {"FR", TableDataManager::Language::FR},
        {"ar", TableDataManager::Language::AR},
    };
    int expectedRefreshes = 0;
    for (const Case& c : cases) {
        // Removes the number saved by the previous case. Without this, an unmatched code that
        // skipped saving would go unnoticed, because the old number equals the expected one. The
        // fallback of -1 belongs to no language.
        SecurityPlayerPrefs::DeleteKey("CurrenLanguage");
        tables.LocalTextSetting(c.code);
        EXPECT_EQ(tables.currentLanguage, c.expected) << c.code;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(c.expected))
            << c.code;
        // The labels are refreshed once per call, even when the language did not change.
        EXPECT_EQ(refreshes, ++expectedRefreshes);
    }
}

TEST_F(TableDataManagerTest, AdvertPresentsCoverConsecutiveRangesOfTheDraw) {
    // The last column is a weight. The loader stores running sums, 50, then 50 + 30 = 80, then 80
    // + 20 = 100, and each sum is the first draw value beyond its row. The rows therefore cover 0
    // to 49, 50 to 79 and 80 to 99.
    Write("14_adbonus", "0|2|line|50\n1|5|bomb|30\n2|6|rainbow|20\n");
    tables.Load_ADPresent();
    ASSERT_EQ(tables.m_ADPresents.size(), 3u);
    EXPECT_EQ(tables.m_ADPresents[0].prob_index, 50);
    EXPECT_EQ(tables.m_ADPresents[1].prob_index, 80);
    EXPECT_EQ(tables.m_ADPresents[2].prob_index, 100);
    EXPECT_EQ(tables.m_ADPresents[1].item_type, ItemType::Bomb);
    EXPECT_EQ(ADPresentData::total_prob, 100);

    EXPECT_EQ(tables.GetADPresent(0), &tables.m_ADPresents[0]);
    // The pairs 49 and 50, and 79 with the 80 next to it, are where a wrong comparison would pick
    // the neighbouring row.
    EXPECT_EQ(tables.GetADPresent(49), &tables.m_ADPresents[0]);
    EXPECT_EQ(tables.GetADPresent(50), &tables.m_ADPresents[1]);
    EXPECT_EQ(tables.GetADPresent(79), &tables.m_ADPresents[1]);
    LoggedLines log;
    // A draw equal to the total lies past the last row, so callers must draw below total_prob and
    // be ready for a null result.
    EXPECT_EQ(tables.GetADPresent(100), nullptr);
    EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{"Index Not Hit"});

    // A table that fails keeps the previous total.
    Write("14_adbonus", "0|2|line|10\n1|5|bomb|x\n");
    NewTables().Load_ADPresent();
    EXPECT_EQ(ADPresentData::total_prob, 100);
}

TEST_F(TableDataManagerTest, AValueOutOfItsRangeRefusesTheRowNamingTableAndLine) {
    struct Case {
        const char* resource;
        std::function<void(TableDataManager&)> load;
        std::function<std::size_t(const TableDataManager&)> rows;
        std::string good;      // line 0
        std::string bad;       // line 1
        std::string fault;     // the logged range error after the table's name
        std::string ownError;  // the table's own error line
    };
    const Case cases[] = {
        {"1_gateway", [](TableDataManager& t) { t.Load_GateWay(); },
         [](const TableDataManager& t) { return t.m_GateWay.size(); }, "0|21|45|1", "1|-3|95|2",
         "line 1: column 1 = -3 is out of range 0..9999", "Load_GateWay"},
        {"2_goldbox", [](TableDataManager& t) { t.Load_GoldBox(); },
         [](const TableDataManager& t) { return t.m_GoldBoxStage.size(); }, "0|5|100",
         "1|15|2147483647", "line 1: column 2 = 2147483647 is out of range 0..100000000",
         "Load_GoldBox"},
        {"5_store", [](TableDataManager& t) { t.Load_Shop(); },
         [](const TableDataManager& t) { return t.m_ShopList.size(); }, "0|0|$1|20|24",
         "1|0|$2|-1|12", "line 1: column 3 = -1 is out of range 0..100000000", "Load_Shop"},
        {"7_mission", [](TableDataManager& t) { t.Load_MissionGold(); },
         [](const TableDataManager& t) { return t.m_missiongold.size(); }, "0|1|300|1|1|0",
         "1|2|400|1|10000|1", "line 1: column 4 = 10000 is out of range 0..9999",
         "Load_MissionGold error"},
        {"9_gpgs", [](TableDataManager& t) { t.Load_Achivement(); },
         [](const TableDataManager& t) { return t.m_achivement.size(); }, "0|5|0|10", "1|10|4|20",
         "line 1: column 2 = 4 is not a AchievementType", "Load_Achivement error"},
        {"11_freecoin", [](TableDataManager& t) { t.Load_FreeCoinReward(); },
         [](const TableDataManager& t) { return t.m_FreeRewardlist.size(); }, "0|300|0|1|50",
         "1|-600|0|1|100", "line 1: column 1 = -600 is out of range 0..604800",
         "Load_FreeCoinReward error"},
        {"13_Character", [](TableDataManager& t) { t.Load_Character(); },
         [](const TableDataManager& t) { return t.m_characters.size(); }, "0|331|B|B|B|0|1|0",
         "1|332|A|C|B|40|9|3000", "line 1: column 6 = 9 is not a CharacterBuyType",
         "Load_Character error : line 1: column 6 = 9 is not a CharacterBuyType"},
        {"15_freeBox", [](TableDataManager& t) { t.Load_FreeBoxReward(); },
         [](const TableDataManager& t) { return t.m_FreeBoxlist.size(); }, "0|0|gold_01|50|30|20",
         "1|0|gold_02|100|20|1000001", "line 1: column 5 = 1000001 is out of range 0..1000000",
         "Load_FreeBoxReward error"},
        {"15_starreward", [](TableDataManager& t) { t.Load_StartReward(); },
         [](const TableDataManager& t) { return t.m_StarRewardlist.size(); }, "0|10",
         "1|-2147483648", "line 1: column 1 = -2147483648 is out of range 0..29997",
         "Load_starReward error"},
        {"Text", [](TableDataManager& t) { t.Load_LocalizingTable(); },
         [](const TableDataManager& t) { return t.m_LocalizingData.size(); },
         "0|a|b|c|d|e|f|g|h|i|j|k", "-1|a|b|c|d|e|f|g|h|i|j|k",
         "line 1: column 0 = -1 is out of range 0..9999", "Error :1  Load_LocalizingTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        // The good row is repeated after the bad one, so a count of 1 separates stopping at the
        // fault from skipping it, which would give 2.
        Write(c.resource, c.good + "\n" + c.bad + "\n" + c.good + "\n");
        TableDataManager& fresh = NewTables();
        test_support::LogCapture log;
        c.load(fresh);
        EXPECT_EQ(c.rows(fresh), 1u);
        // The order is fixed too: first the line that names the table and the value, then the
        // loader's own error.
        EXPECT_EQ(log.Errors(),
                  (std::vector<std::string>{"Table/" + std::string(c.resource) + " " + c.fault,
                                            c.ownError}));
    }
}

TEST_F(TableDataManagerTest, AHugeAdvertWeightNeverOverflowsTheDraw) {
    // The total is static and may still hold what another test loaded. Starting from 0 gives the
    // later check a known value to compare with.
    ADPresentData::total_prob = 0;
    // The shipped rows and a last one whose weight is the largest int.
    Write("14_adbonus",
          "0|2|Line X|25\n1|3|Line Y|25\n2|4|Line Cross|15\n3|5|Bomb|15\n4|1|Butterfly|10\n"
          "5|6|Rainbow|2147483647\n");
    test_support::LogCapture log;
    tables.Load_ADPresent();
    EXPECT_EQ(tables.m_ADPresents.size(), 5u);
    // The five accepted weights add up to 25 + 25 + 15 + 15 + 10 = 90. Adding the largest int to
    // that would overflow, so the weight has to be refused before it is summed.
    EXPECT_EQ(tables.m_ADPresents.back().prob_index, 90);
    EXPECT_EQ(ADPresentData::total_prob, 0) << "a refused table keeps the previous total";
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Table/14_adbonus line 5: column 3 = 2147483647 is out of range 0..1000000",
                  "Load_ADPresent error"}));

    // Weights that each fit but together would pass the largest total.
    std::string rows;
    // Each weight is exactly the largest allowed one. The first 1000 rows reach 1000000000, which
    // is still accepted; the row with index 1000 would go beyond it and is refused, leaving 1000
    // rows.
    for (int i = 0; i < 1001; ++i) rows += std::to_string(i) + "|2|Line X|1000000\n";
    Write("14_adbonus", rows);
    // The fixture's own manager already holds five rows from the first table, which would spoil
    // the count.
    TableDataManager& fresh = NewTables();
    // Drops the lines of the previous load, because the comparison below expects the complete list
    // of errors.
    log.Clear();
    fresh.Load_ADPresent();
    EXPECT_EQ(fresh.m_ADPresents.size(), 1000u);
    EXPECT_EQ(fresh.m_ADPresents.back().prob_index, 1'000'000'000);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Table/14_adbonus line 1000: column 3 = 1000000 makes the weights "
                                "add up to more than 1000000000",
                                "Load_ADPresent error"}));

    // The weight is fine here and the item number is not: 8 is a valid integer without an ItemType
    // value. The row is refused instead of the number being cast.
    Write("14_adbonus", "0|2|Line X|25\n1|8|Nothing|25\n");
    log.Clear();
    NewTables().Load_ADPresent();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Table/14_adbonus line 1: column 1 = 8 is not a ItemType",
                                        "Load_ADPresent error"}));
}

TEST_F(TableDataManagerTest, GradeLettersAreCaseSensitive) {
    struct Case {
        const char* grade;
        float amount;
    };
    // An unknown grade gives 0 and is no error, and nothing is trimmed or converted, so "S " with
    // a blank counts as unknown just like "s" and the empty text. The function is static, which is
    // why no table has to be loaded first.
    const Case cases[] = {{"S", 0.1f}, {"A", 0.07f}, {"B", 0.04f}, {"C", 0.02f}, {"D", 0.01f},
                          {"s", 0.0f}, {"E", 0.0f},  {"", 0.0f},   {"S ", 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TableDataManager::GetCharacterGradeAmount(c.grade), c.amount) << c.grade;
    }
}

}  // namespace
