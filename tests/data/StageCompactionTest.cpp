/*
 * Tests the compact text form of stage records against fixed pairs and against a second decoder
 * written out here as plain replacement passes. Text goes from indented JSON through Contraction
 * to the short form, and back through both UnContraction and StepwiseUnContraction, which must
 * agree byte for byte. Whole stages also go on into a Stage again and must equal the one they
 * started from. The remaining tests cover protection texts, the two block tokens, a single
 * enumeration pass and the one-line form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixtures.h"
#include "data/DataManager.h"
#include "data/json/JsonLayout.h"
#include "data/protection/StageProtection.h"

namespace {

// The count must not be negative, because the cast would turn -1 into a huge length.
std::string Tabs(int n) {
    return std::string(static_cast<std::size_t>(n), '\t');
}

// A default panel entry with its object at `depth` tabs, as the JSON writer lays it out.
std::string PanelEntry(int depth, const std::string& type, int defence) {
    // The text opens with its own line break and stops at the closing brace, which is the exact
    // stretch a block token replaces. A comma or line break after it belongs to the caller.
    return "\r\n" + Tabs(depth) + "{\r\n" + Tabs(depth + 1) + "\"paneltype\": \"" + type +
           "\",\r\n" + Tabs(depth + 1) + "\"defence\": " + std::to_string(defence) + ",\r\n" +
           Tabs(depth + 1) + "\"value\": 0\r\n" + Tabs(depth) + "}";
}

// One pair that is checked in both directions, so compacted has to expand to json exactly,
// including each line break and tab.
struct Golden {
    const char* what;
    std::string json;
    std::string compacted;
};

const std::vector<Golden>& Goldens() {
    // In the short form "*4" is a line break with four tabs, "*" alone a line break with one tab,
    // and "^<" a line break with none. An enumeration name becomes its number and a letter for the
    // enumeration, as "39P" for Default_Full. The block tokens stand for entries at six tabs, so
    // the same entry at four tabs is merely shortened.
    static const std::vector<Golden> cases = {
        {"default entry at four tabs is only shortened", PanelEntry(4, "Default_Full", -1),
         "*4{*5\"p\": \"39P\",*5\"d\": -1,*5\"v\": 0*4}"},
        {"default floor block at six tabs", PanelEntry(6, "Default_Full", -1), "\"!\""},
        {"hole block at six tabs", PanelEntry(6, "Default_Empty", -1), "\"@\""},
        {"a floor with a defence is no block", PanelEntry(6, "Default_Full", 2),
         "*6{*7\"p\": \"39P\",*7\"d\": 2,*7\"v\": 0*6}"},
        {"row twins keep their own keys",
         "{\r\n\t\"KeySpawnLine\": [],\r\n\t\"KeySpawnLineY\": []\r\n}",
         "{*\"ksl\": [],*\"kslY\": []^<}"},
        {"time-bomb line key ends in a semicolon",
         "{\r\n\t\"TimeBombSpawnLine\": [],\r\n\t\"TimeBombSpawnLineY\": []\r\n}",
         "{*\"tbs;\": [],*\"tbsY\": []^<}"},
        {"bare booleans",
         "{\r\n\t\"isUseGravity\": true,\r\n\t\"appearColor\": "
         "[\r\n\t\tfalse,\r\n\t\ttrue\r\n\t]\r\n}",
         "{*\"isug\": \"t\",*\"ac\": [*2\"f\",*2\"t\"*]^<}"},
        {"colour None takes the item code of the same name",
         "{\r\n\t\"colors\": [\r\n\t\t\"None\",\r\n\t\t\"Rnd\"\r\n\t]\r\n}",
         "{*\"colors\": [*2\"0I\",*2\"7C\"*]^<}"},
        {"item codes are positions, not values",
         "{\r\n\t\"items\": "
         "[\r\n\t\t\"Normal\",\r\n\t\t\"Misson_Food1\",\r\n\t\t\"None\"\r\n\t]\r\n}",
         "{*\"items\": [*2\"1I\",*2\"20I\",*2\"0I\"*]^<}"},
        {"empty focus", "{\r\n\t\"focus\": []\r\n}", "{*\"focus\": []^<}"},
        {"goals: a name shared by two enumerations takes the first one's code",
         "{\r\n\t\"missionType\": \"Bear\",\r\n\t\"missionInfo\": [\r\n\t\t{\r\n\t\t\t\"type\": "
         "\"OrderN\",\r\n\t\t\t\"kind\": \"Bear\",\r\n\t\t\t\"count\": 5\r\n\t\t}\r\n\t]\r\n}",
         "{*\"mt\": \"37A\",*\"mi\": [*2{*3\"type\": \"0D\",*3\"kind\": \"37A\",*3\"count\": "
         "5*2}*]^<}"},
        {"negative panel values and setting rows",
         "{\r\n\t\"paneltype\": \"Warp_In\",\r\n\t\"Mystery_SettingType\": \"Mystery_Hard\"\r\n}",
         "{*\"p\": \"3P\",*\"ms\": \"3M\"^<}"},
        {"belt record inside the extra data",
         R"({)"
         "\r\n\t"
         R"("addData": "{\r\n\t\"Type\": \"Mid\",\r\n\t\"Dir_In\": \"Left\",\r\n\t\"Dir_Out\": \"Bottom\",\r\n\t\"WaropIndex\": 40\r\n}")"
         "\r\n}",
         R"({*"ad": "{\r\n\t"T": "1E",\r\n\t"DI": "0B",\r\n\t"DO": "3B",\r\n\t"wi": 40\r\n}"^<})"},
        {"tab runs longer than seven", "\t\t\t\t\t\t\t\t1", ">7>1"},
        {"the letters of true and false inside a text stay",
         "{\r\n\t\"_SecurityKey\": \"Qtrue+false/true==\"\r\n}",
         "{*\"_SecurityKey\": \"Qtrue+false/true==\"^<}"},
    };
    return cases;
}

// The reading passes one after the other, as the format defines them.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // Works from left to right and does not search inserted text again, so a replacement may
    // contain the searched text. The searched text must not be empty: find would then match at
    // start each time and the loop would not end.
    std::string out;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos;) {
        out.append(text, start, found - start).append(to);
        start = found + from.size();
    }
    return out.append(text, start, std::string::npos);
}

std::string StepwiseUnContraction(std::string text) {
    // The block tokens go first because their expansion holds stars, short keys and codes that the
    // later passes still have to turn into text.
    text = ReplaceAll(text, "\"!\"", "*6{*7\"p\": \"39P\",*7\"d\": -1,*7\"v\": 0*6}");
    text = ReplaceAll(text, "\"@\"", "*6{*7\"p\": \"40P\",*7\"d\": -1,*7\"v\": 0*6}");
    text = DataManager::KeyToString(DataManager::IntToEnum(text));
    // A star has to become "^<>" before the tab runs are read, so that its digit ends up behind a
    // ">": "*4" turns into "^<>4" and then into a line break and four tabs.
    text = ReplaceAll(text, "*", "^<>");
    // Numbered runs come before the single ">", which would otherwise leave the digit behind as
    // text. Counts start at 2, so in ">7>1" the first part gives seven tabs, the second one tab,
    // and the 1 stays as content.
    for (int run = 7; run >= 2; --run)
        text = ReplaceAll(text, ">" + std::to_string(run), Tabs(run));
    text = ReplaceAll(text, ">", "\t");
    text = ReplaceAll(text, "^", "\r");
    return ReplaceAll(text, "<", "\n");
}

TEST(StageCompactionTest, GoldenFragments) {
    for (const Golden& golden : Goldens()) {
        SCOPED_TRACE(golden.what);
        EXPECT_EQ(DataManager::Contraction(golden.json), golden.compacted);
        EXPECT_EQ(DataManager::UnContraction(golden.compacted), golden.json);
        // Ties the stepwise decoder to the fixed pairs, which is what gives its agreement on whole
        // stages a meaning.
        EXPECT_EQ(StepwiseUnContraction(golden.compacted), golden.json);
    }
}

Stage ProtectedLookingStage() {
    Stage stage = stage_test::RichStage();
    // Base64 texts may hold the letters of the bare words; the compaction must not touch them.
    stage._SRKey = 7;
    stage._SecurityKey = "Zm9vtrueYmFyfalse+true/false0123456789ab==";
    // The texts put a bare word at the start, in the middle and at the end of a value, so a match
    // that ignores either neighbour shows up.
    stage._ORIKey = "trueAAAAfalseBBBB";
    stage._ORCKey = "xfalsey";
    stage._ORPKey = "ttrue";
    return stage;
}

// Takes the stage by value, so the protection is written into a copy and the caller's stage stays
// as it was.
Stage Protected(Stage stage, int number) {
    StageProtection::Protect(stage, number);
    return stage;
}

TEST(StageCompactionTest, WholeStagesRoundTrip) {
    const std::vector<std::pair<const char*, Stage>> stages = {
        {"new record", Stage()},
        {"plain board", stage_test::PlainStage()},
        {"belts, holes, goals and settings", stage_test::RichStage()},
        {"protection texts", ProtectedLookingStage()},
        {"protected", Protected(stage_test::RichStage(), 12)},
    };
    for (const auto& [what, stage] : stages) {
        SCOPED_TRACE(what);
        std::string json = JsonLayout::Indented(nlohmann::ordered_json(stage));
        std::string compacted = DataManager::Contraction(json);
        EXPECT_LT(compacted.size(), json.size());
        // The belt records do not disturb these two checks: inside a JSON string their breaks and
        // tabs are backslash sequences, not control characters.
        EXPECT_EQ(compacted.find('\t'), std::string::npos);
        EXPECT_EQ(compacted.find('\n'), std::string::npos);
        EXPECT_EQ(DataManager::UnContraction(compacted), json);
        EXPECT_EQ(StepwiseUnContraction(compacted), json);

        std::string error;
        // Equal JSON text does not show that the short form can be loaded, so this reads it into a
        // record. The assertion must come before the dereference, and a failure ends the test
        // without trying the remaining stages.
        auto back = DataManager::FromText<Stage>(compacted, &error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(*back, stage);
    }
}

TEST(StageCompactionTest, ProtectionTextsStandUnchangedInTheFile) {
    Stage stage = ProtectedLookingStage();
    std::string compacted = DataManager::ToText(stage);
    // The quotes belong to the searched text, so a value changed at its first or last letter is
    // not found.
    EXPECT_NE(compacted.find("\"Zm9vtrueYmFyfalse+true/false0123456789ab==\""), std::string::npos);
    EXPECT_NE(compacted.find("\"ttrue\""), std::string::npos);
}

TEST(StageCompactionTest, DefaultBlocksReadBackAsPanels) {
    // Hand-compacted text that uses both block tokens.
    std::string text = "{*\"ps\": [*2{*3\"i\": [*4{*5\"i\": [\"!\",\"@\"]*4}*3]*2}*]^<}";
    std::string json = DataManager::UnContraction(text);
    EXPECT_EQ(json, StepwiseUnContraction(text));
    auto parsed = nlohmann::ordered_json::parse(json);
    const auto& entries = parsed["panels"][0]["listinfo"][0]["listinfo"];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["paneltype"], "Default_Full");
    EXPECT_EQ(entries[1]["paneltype"], "Default_Empty");
    EXPECT_EQ(entries[1]["defence"], -1);
}

TEST(StageCompactionTest, OneEnumerationPass) {
    std::string text = "\"Left\" \\\"Left\\\" \"Bottom\"";
    // With true the pass looks for names in backslash-escaped quotes and drops the backslashes, as
    // needed for records held inside a string. With false it takes names in plain quotes and
    // leaves the escaped ones alone.
    EXPECT_EQ(DataManager::EnumToInt<ConveyerBeltDir>(text, "B", true),
              "\"Left\" \"0B\" \"Bottom\"");
    EXPECT_EQ(DataManager::EnumToInt<ConveyerBeltDir>(text, "B", false),
              "\"0B\" \\\"Left\\\" \"3B\"");
    // The way back restores the escaped quotes. "4B" stays as it is because no direction has the
    // number 4.
    EXPECT_EQ(DataManager::IntToEnum<ConveyerBeltDir>("\"0B\" \"3B\" \"4B\"", "B", true),
              "\\\"Left\\\" \\\"Bottom\\\" \"4B\"");
}

TEST(StageCompactionTest, SerializeIsOneLineAndReadsBack) {
    Stage stage = stage_test::RichStage();
    std::string line = DataManager::Serialize(stage);
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos);
    EXPECT_EQ(line.find("_SecurityKey"), std::string::npos) << "empty texts are left out";
    // The belt record is a string within the JSON, so its line breaks appear here as escapes and
    // do not break the one-line rule above.
    EXPECT_NE(line.find(R"("addData":"{\r\n\t\"Type\": \"Start\")"), std::string::npos);
    auto back = DataManager::Deserialize<Stage>(line);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, stage);
}

}  // namespace
