/*
 * Checks the JSON form of the six-number SSD record as DataManager writes and reads it, down to
 * the exact characters, and what Init and Copy do to a record in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/SSD.h"

namespace {

TEST(SSDTest, SavedTextIsIndentedWithTabsAndCrLfInDeclarationOrder) {
    SSD record{1200, 3, 1, 5, 2, 3};
    std::string text = DataManager::ToText(record);
    EXPECT_EQ(text,
              "{\r\n"
              "\t\"BestScore\": 1200,\r\n"
              "\t\"BestStartCnt\": 3,\r\n"
              "\t\"FailCount\": 1,\r\n"
              "\t\"TotalPlayCnt\": 5,\r\n"
              "\t\"TotalClearCnt\": 2,\r\n"
              "\t\"TotalFailCnt\": 3\r\n"
              "}");
    EXPECT_EQ(DataManager::FromText<SSD>(text, nullptr), record);
}

TEST(SSDTest, MissingMembersStayZero) {
    // A name the record does not know is skipped, even with a string value, and does not fail the
    // read.
    auto record = DataManager::FromText<SSD>("{\"BestStartCnt\": 2, \"Unknown\": \"x\"}", nullptr);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, (SSD{0, 2, 0, 0, 0, 0}));
}

TEST(SSDTest, TextsThatAreNotARecordGiveNoneWithAReason) {
    for (const char* text :
         {"", "-2", "[1, 2]", "{\"BestScore\": \"12\"}", "{\"BestScore\": 1.5}",
          "{\"BestScore\": 4294967296}", "{\"TotalPlayCnt\": true}", "{\"BestScore\": 1", "null"}) {
        // A new string for each text, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(DataManager::FromText<SSD>(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SSDTest, InitClearsTheBestsButKeepsTheTotals) {
    SSD record{10, 2, 4, 7, 3, 4};
    record.Init();
    // Init zeroes the first three numbers and leaves the last three: 10, 2, 4 go and 7, 3, 4 stay.
    EXPECT_EQ(record, (SSD{0, 0, 0, 7, 3, 4}));
    SSD copy;
    copy.Copy(SSD{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(copy, (SSD{1, 2, 3, 4, 5, 6}));
}

}  // namespace
