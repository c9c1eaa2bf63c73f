/*
 * Checks how DataManager reads and writes stages, the world table, the weight tables and
 * preference records. Most tests write a text as a resource file, load it and compare the result
 * with the original object. Damaged texts have to give no value, or an empty world table, together
 * with a log line naming the place of the fault. Log captures are opened before the call they
 * observe, and a resource file has to be written before it is loaded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataManagerTestSupport.h"
#include "LogCapture.h"
#include "StageFixtures.h"
#include "data/DataManager.h"
#include "data/json/JsonLayout.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::LogLevel;
using stage_test::StageFileTest;

// Produces the compact form that stage files use, with short member names and its own line marks.
// Faults are still reported under the long names, as the ss1 case shows by expecting scoreStar1.
std::string StageText(const Json& json) {
    return DataManager::Contraction(JsonLayout::Indented(json));
}

Json PlainJson() {
    return Json(stage_test::PlainStage());
}

// Applies the change to a fresh copy of the plain stage, so that no case sees the damage done by
// another.
Json With(const std::function<void(Json&)>& change) {
    Json json = PlainJson();
    change(json);
    return json;
}

// One damaged stage text with the fault its loading has to report.
struct BadStage {
    // Names the case in failure messages.
    const char* what;
    std::string text;
    std::string fault;  // part of the logged error
};

// The cases go from broken syntax over wrong lengths, unknown enumeration names and wrong number
// types to values outside their range. Each one is built to produce a single error, because the
// test using them accepts exactly one.
std::vector<BadStage> BadStages() {
    // Brings an array to the given length by dropping entries from the end or repeating the first
    // one. An array that was empty is filled with false; the expected fault names the length in
    // either case.
    auto resize = [](const char* member, std::size_t size) {
        // The member name is captured by value, and With runs the change at once.
        return With([=](Json& j) {
            Json& array = j[member];
            while (array.size() > size) array.erase(array.size() - 1);
            while (array.size() < size) array.push_back(array.empty() ? Json(false) : array[0]);
        });
    };
    // Where a message gives a cell with x and y, the index is y * 9 + x: cell 78 is x 6, y 8,
    // since 8 * 9 + 6 = 78. The deep nesting case also pins that the inner lists are shown as
    // [...] and not written out in full.
    return {
        {"not JSON", "{*\"items\": [", "parse error"},
        {"empty text", "", "parse error"},
        {"not an object", "[]", "is not an object"},
        {"80 items", StageText(resize("items", 80)), "items: has 80 entries, expected 81"},
        {"82 colors", StageText(resize("colors", 82)), "colors: has 82 entries, expected 81"},
        {"80 panels", StageText(resize("panels", 80)), "panels: has 80 entries, expected 81"},
        {"8 spawn columns", StageText(resize("defaultSpawnLine", 8)),
         "defaultSpawnLine: has 8 entries, expected 9"},
        {"10 spawn rows", StageText(resize("KeySpawnLineY", 10)),
         "KeySpawnLineY: has 10 entries, expected 9"},
        {"5 appearing colours", StageText(resize("appearColor", 5)),
         "appearColor: has 5 entries, expected 6"},
        {"3 tree pieces", StageText(resize("OrvaneTreeItem", 3)),
         "OrvaneTreeItem: has 3 entries, expected 4"},
        {"drop directions for 10 cells", StageText(With([](Json& j) {
             // The table may be empty or hold one list for each of the 81 cells; ten lists are
             // neither.
             j["DropDirs"] = Json::array(
                 {{"U"}, {"U"}, {"U"}, {"U"}, {"U"}, {"U"}, {"U"}, {"U"}, {"U"}, {"U"}});
         })),
         "DropDirs has 10 entries, expected 0 or 81"},
        {"a cell without drop direction", StageText(With([](Json& j) {
             // Takes a complete table from a stage with gravity, so that the length is right and
             // the emptied list of cell 4 is the only fault.
             Stage stage;
             stage.CreateGravity();
             j["DropDirs"] = Json(stage)["DropDirs"];
             j["DropDirs"][4] = Json::array();
         })),
         "DropDirs[4] is empty"},
        {"unknown drop direction", StageText(With([](Json& j) {
             // Again starts from a complete table, so that only the unknown name in cell 4 can be
             // refused.
             Stage stage;
             stage.CreateGravity();
             j["DropDirs"] = Json(stage)["DropDirs"];
             j["DropDirs"][4][0] = "Up";
         })),
         "DropDirs[4][0]: \"Up\" is not a DROP_DIR"},
        {"item code out of range", StageText(With([](Json& j) { j["items"][5] = "26I"; })),
         "items[5]: \"26I\" is not a ItemType"},
        {"panel code out of range",
         StageText(With([](Json& j) { j["panels"][2]["listinfo"][0]["paneltype"] = "41P"; })),
         "panels[2].listinfo[0].paneltype: \"41P\" is not a PanelType"},
        {"colour of another enumeration",
         StageText(With([](Json& j) { j["colors"][0] = "Normal"; })),
         "colors[0]: \"Normal\" is not a ColorType"},
        {"goal kind out of range",
         StageText(With([](Json& j) { j["missionInfo"][0]["kind"] = "43A"; })),
         "missionInfo[0].kind: \"43A\" is not a MissionKind"},
        {"undeclared enumeration number", StageText(With([](Json& j) { j["items"][1] = 8; })),
         "items[1]: 8 is not a ItemType"},
        {"fraction", StageText(With([](Json& j) { j["limit_Move"] = 1.5; })),
         "limit_Move: 1.5 is not an integer"},
        {"whole number written as a fraction",
         StageText(With([](Json& j) { j["scoreStar1"] = 1000.0; })),
         "scoreStar1: 1000.0 is not an integer"},
        {"number as text", StageText(With([](Json& j) { j["limit_Move"] = "12"; })),
         "limit_Move: \"12\" is not an integer"},
        {"beyond 32 bits", StageText(With([](Json& j) { j["limit_Move"] = 3000000000LL; })),
         "limit_Move: 3000000000 is out of range"},
        {"below 32 bits",
         StageText(With([](Json& j) { j["panels"][0]["listinfo"][0]["defence"] = -2147483649LL; })),
         "panels[0].listinfo[0].defence: -2147483649 is out of range"},
        {"beyond 64 bits", "{*\"ss1\": 9223372036854775808^<}",
         "scoreStar1: 9223372036854775808 is out of range"},
        {"number for a flag", StageText(With([](Json& j) { j["isUseGravity"] = 1; })),
         "isUseGravity: 1 is not a boolean"},
        {"focus outside the board", StageText(With([](Json& j) {
             // 3 is a valid cell, while 81 is one past the last cell, 80. The message therefore
             // points at entry 1.
             j["focus"] = Json::array({3, 81});
         })),
         "focus[1] = 81 is not a cell"},
        {"panels not a list", StageText(With([](Json& j) { j["panels"] = Json::object(); })),
         "panels: {} is not an array"},
        {"deep nesting",
         "{*\"focus\": " + std::string(100000, '[') + std::string(100000, ']') + "^<}",
         "focus[0]: [...] is not an integer"},
        {"number for a text", StageText(With([](Json& j) { j["_SecurityKey"] = 5; })),
         "_SecurityKey: 5 is not a text"},
        {"panel without its kind",
         StageText(With([](Json& j) { j["panels"][78]["listinfo"][0].erase("paneltype"); })),
         "cell 78 (x 6, y 8) panels[78].listinfo[0].paneltype is missing"},
        {"huge defence",
         StageText(With([](Json& j) { j["panels"][31]["listinfo"][0]["defence"] = 2147483647; })),
         "cell 31 (x 4, y 3) panels[31].listinfo[0].defence = 2147483647 is out of range -1..20"},
        {"defence below -1",
         StageText(With([](Json& j) { j["panels"][0]["listinfo"][0]["defence"] = -2; })),
         "cell 0 (x 0, y 0) panels[0].listinfo[0].defence = -2 is out of range -1..20"},
        {"huge panel value",
         StageText(With([](Json& j) { j["panels"][80]["listinfo"][0]["value"] = 100; })),
         "cell 80 (x 8, y 8) panels[80].listinfo[0].value = 100 is out of range -1..99"},
        {"stele head outside the board", StageText(With([](Json& j) {
             // The value of a Stele panel is checked as a cell index, 0..80, and not against the
             // -1..99 that applies to the panel in the huge panel value case. The defence of 3 is
             // within its own range, so only the value is at fault.
             j["panels"][9]["listinfo"].push_back(
                 {{"paneltype", "Stele"}, {"defence", 3}, {"value", 81}});
         })),
         "cell 9 (x 0, y 1) panels[9].listinfo[1].value = 81 is out of range 0..80"},
        {"panel stack too high", StageText(With([](Json& j) {
             // Cell 5 already holds one panel, so eight copies make nine, one above the limit.
             for (int i = 0; i < 8; ++i)
                 j["panels"][5]["listinfo"].push_back(j["panels"][5]["listinfo"][0]);
         })),
         "cell 5 (x 5, y 0) panels[5] panel count = 9 is out of range 0..8"},
        {"negative goal count", StageText(With([](Json& j) { j["missionInfo"][0]["count"] = -1; })),
         "missionInfo[0].count = -1 is out of range 0..9999"},
        {"negative move limit", StageText(With([](Json& j) { j["limit_Move"] = -1; })),
         "limit_Move = -1 is out of range 0..999"},
        {"huge interval", StageText(With([](Json& j) { j["Key_Interval"] = 2147483647; })),
         "Key_Interval = 2147483647 is out of range 0..999"},
        {"more pieces than cells", StageText(With([](Json& j) { j["Spiral_MaxExist"] = 82; })),
         "Spiral_MaxExist = 82 is out of range 0..81"},
        {"negative spawn count", StageText(With([](Json& j) { j["food_SpawnCnt"] = -1; })),
         "food_SpawnCnt = -1 is out of range 0..81"},
        {"long time bomb count", StageText(With([](Json& j) { j["TimeBomb_FirstCount"] = 100; })),
         "TimeBomb_FirstCount = 100 is out of range 0..99"},
        {"negative star score", StageText(With([](Json& j) { j["scoreStar2"] = -5; })),
         "scoreStar2 = -5 is out of range 0..9999999999999"},
    };
}

TEST_F(StageFileTest, BadStageTextsAreRefusedWithTheirFault) {
    for (const BadStage& bad : BadStages()) {
        SCOPED_TRACE(bad.what);
        // Each case overwrites the same resource, and the log is opened anew, so lines from an
        // earlier case cannot satisfy a later one.
        WriteResource("Data/Stage/31", bad.text);
        store_test::LoggedLines log;
        EXPECT_EQ(DataManager::LoadStage(31, 0), std::nullopt);
        auto errors = log.At(LogLevel::Error);
        // Has to stop the test here, because the next lines read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("LoadStage 31 (Data/Stage/31): "), std::string::npos) << errors[0];
        // Looks for a part of the message only, since the wording around a parse error comes from
        // the JSON library.
        EXPECT_NE(errors[0].find(bad.fault), std::string::npos) << errors[0];
    }
}

TEST_F(StageFileTest, AShippedStageWithAHugeDefenceIsRefusedNamingStageCellAndField) {
    // Starts from a real stage, so the range check is also tried on a text with everything such a
    // stage contains.
    const std::string text = ShippedText("Data/Stage/4");
    std::optional<Stage> stage = DataManager::FromText<Stage>(text, nullptr);
    ASSERT_TRUE(stage.has_value());
    // The first cell that carries a panel over its floor.
    std::size_t cell = 0;
    while (cell < Stage::CellCount && stage->panels[cell].listinfo.size() < 2) ++cell;
    // If no cell had a second panel, the search would end at CellCount and the next line would
    // index past the last cell.
    ASSERT_LT(cell, Stage::CellCount);
    // The largest 32-bit number still reads as a valid integer, so only the range check of -1..20
    // can refuse it.
    stage->panels[cell].listinfo[1].defence = 2147483647;
    WriteResource("Data/Stage/4", DataManager::ToText(*stage));

    test_support::LogCapture log;
    EXPECT_EQ(DataManager::LoadStage(4, 0), std::nullopt);
    // Rebuilds the position from the index found above, as column cell % 9 and row cell / 9. The
    // test thus keeps working if the first stacked panel of the stage moves.
    const std::string where = "cell " + std::to_string(cell) + " (x " + std::to_string(cell % 9) +
                              ", y " + std::to_string(cell / 9) + ") panels[" +
                              std::to_string(cell) + "].listinfo[1].defence";
    // Comparing the whole list also proves that nothing else was logged as an error.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"LoadStage 4 (Data/Stage/4): " + where +
                                                      " = 2147483647 is out of range -1..20"}));
}

TEST_F(StageFileTest, GoodStageLoadsAndMissingMembersKeepDefaults) {
    Stage stage = stage_test::RichStage();
    WriteResource("Data/Stage/2", DataManager::ToText(stage));
    EXPECT_EQ(DataManager::LoadStage(2, 0), stage);

    // Only two members: everything else comes from the constructor.
    WriteResource("Data/Stage/3", "{*\"lm\": 12,*\"tf\": 9,*\"defaultSpawnLineY\": null^<}");
    // The second argument, 5, still leads to Data/Stage/3. The null for defaultSpawnLineY is
    // accepted and leaves no trace in the result.
    auto sparse = DataManager::LoadStage(3, 5);
    ASSERT_TRUE(sparse.has_value());
    // A default stage plus the two members given under their short names, lm for limit_Move and tf
    // for TimeBomb_FirstCount.
    Stage expected;
    expected.limit_Move = 12;
    expected.TimeBomb_FirstCount = 9;
    EXPECT_EQ(*sparse, expected);
}

TEST_F(StageFileTest, MissingStageGivesNone) {
    store_test::LoggedLines log;
    EXPECT_EQ(DataManager::LoadStage(404, 0), std::nullopt);
    // The error has to name the path that was tried, not just the fact that loading failed.
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "Data/Stage/404"));
}

TEST_F(StageFileTest, WorldTableReadsAndBadTablesGiveAnEmptyOne) {
    WorldData world;
    // Stage numbers are text keys here, so they sort as text: "10" comes before "2".
    world.m_DicMissionType = {
        {"1", MissionType::OrderN}, {"2", MissionType::Wafer}, {"10", MissionType::Stele}};
    WriteResource("Data/Stage/World/WorldData", DataManager::ToText(world));
    EXPECT_EQ(DataManager::LoadWorld(0), world);

    // Covers a cut-off text, a wrong container, unknown mission types by name and by number, and
    // keys that are not plain stage numbers. "01" is refused although it could be read as 1, so a
    // stage has a single spelling.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"{\"m_DicMissionType\": {\"1\": \"OrderN\"", "parse error"},
        {"{\"m_DicMissionType\": []}", "m_DicMissionType: [] is not an object"},
        {"{\"m_DicMissionType\": {\"1\": \"Nope\"}}",
         "m_DicMissionType[\"1\"]: \"Nope\" is not a MissionType"},
        {"{\"m_DicMissionType\": {\"1\": 10}}", "m_DicMissionType[\"1\"]: 10 is not a MissionType"},
        {"{\"m_DicMissionType\": {\"one\": \"OrderN\"}}", "key \"one\" is not a stage number"},
        {"{\"m_DicMissionType\": {\"01\": \"OrderN\"}}", "key \"01\" is not a stage number"},
    };
    for (const auto& [text, fault] : bad) {
        SCOPED_TRACE(text);
        WriteResource("Data/Stage/World/WorldData", text);
        store_test::LoggedLines log;
        // LoadWorld returns a table and not an optional, so a failure shows only in the empty
        // table and the log.
        EXPECT_TRUE(DataManager::LoadWorld(0).m_DicMissionType.empty());
        EXPECT_TRUE(AnyLine(log, LogLevel::Error, "Data/Stage/World/WorldData: "));
        EXPECT_TRUE(AnyLine(log, LogLevel::Error, fault)) << fault;
    }

    // Under another top-level key the table reads as one without stages: that is said too.
    for (const char* text : {"{\"m_DicMissionTypes\": {\"1\": \"OrderN\"}}", "{}"}) {
        SCOPED_TRACE(text);
        WriteResource("Data/Stage/World/WorldData", text);
        // Here the text is valid and merely holds no stages, so exactly this one error is
        // expected.
        test_support::LogCapture log;
        EXPECT_TRUE(DataManager::LoadWorld(0).m_DicMissionType.empty());
        EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                    "LoadWorld: Data/Stage/World/WorldData names no stage (no "
                                    "m_DicMissionType entries); every stage look-up will fail"});
    }

    // With the file gone, the result has to be the same empty table, again with an error in the
    // log.
    std::filesystem::remove(folder_ / "resources/Data/Stage/World/WorldData.txt");
    store_test::LoggedLines log;
    EXPECT_TRUE(DataManager::LoadWorld(0).m_DicMissionType.empty());
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "LoadWorld"));
}

TEST_F(StageFileTest, WeightTablesReadAndBadShapesAreRefused) {
    MysteryData mystery;
    mystery.List_Prob[2][5] = 30;
    mystery.List_Prob[2][0] = 70;
    // Called after the weights are set, so that the totals are written along with them.
    mystery.InitTotal();
    WriteResource("Data/Stage/Item/MysteryData", DataManager::ToText(mystery));
    EXPECT_EQ(DataManager::LoadMysteryData(0), mystery);

    S_TreeData tree;
    // Row 4 is the last of the five rows the table has to have.
    tree.List_Prob[4][14] = 3;
    WriteResource("Data/Stage/Item/S_TreeData", DataManager::ToText(tree));
    EXPECT_EQ(DataManager::LoadSTreeData(0), tree);

    // Changes a default MysteryData, which already has the full shape of 10 rows with 21 weights.
    // Removing one row or one weight therefore leaves exactly 9 or 20.
    auto mysteryWith = [](const std::function<void(MysteryData&)>& change) {
        MysteryData data;
        change(data);
        return DataManager::ToText(data);
    };
    // The bounds belong together: a row has 21 weights of at most 1000000 each, so its sum is at
    // most 21000000, which is the limit for a total and far below the end of an int at 2147483647.
    const std::vector<std::pair<std::string, std::string>> badMystery = {
        {mysteryWith([](MysteryData& d) { d.List_Prob.pop_back(); }),
         "List_Prob has 9 rows, expected 10"},
        {mysteryWith([](MysteryData& d) { d.List_Prob[3].pop_back(); }),
         "List_Prob[3] has 20 weights, expected 21"},
        {mysteryWith([](MysteryData& d) { d.List_Prob[1][4] = -1; }),
         "List_Prob[1][4] is negative"},
        {mysteryWith([](MysteryData& d) {
             // Totals may be left out or given once per row, so the length has to be 0 or 10;
             // three entries fit neither.
             d.total = {1, 2, 3};
         }),
         "total has 3 entries, expected 0 or 10"},
        {"{\"List_Prob\": [[1, 2.5]]}", "List_Prob[0][1]: 2.5 is not an integer"},
        // Weights whose row sum would pass the end of an int.
        {mysteryWith([](MysteryData& d) { d.List_Prob[9][20] = 2147483647; }),
         "List_Prob[9][20] = 2147483647 is above 1000000"},
        {mysteryWith([](MysteryData& d) {
             // The wrong total is put in after InitTotal, so that it is the value that reaches the
             // file.
             d.InitTotal();
             d.totalonlyItem[4] = -1;
         }),
         "totalonlyItem[4] = -1 is out of range 0..21000000"},
    };
    for (const auto& [text, fault] : badMystery) {
        SCOPED_TRACE(fault);
        WriteResource("Data/Stage/Item/MysteryData", text);
        store_test::LoggedLines log;
        EXPECT_EQ(DataManager::LoadMysteryData(0), std::nullopt);
        // Only asks that some error line contains the fault, so further lines are allowed, unlike
        // in the stage test above.
        EXPECT_TRUE(AnyLine(log, LogLevel::Error, fault));
    }

    // A table with one row instead of five. Two lines are expected: the general one for a table
    // that could not be loaded and one with the exact shape fault.
    WriteResource("Data/Stage/Item/S_TreeData", "{\"List_Prob\": [[0]]}");
    store_test::LoggedLines log;
    EXPECT_EQ(DataManager::LoadSTreeData(0), std::nullopt);
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "S_TreeData.txt 파일이 존재하지 않습니다."));
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "List_Prob has 1 rows, expected 5"));
}

TEST_F(StageFileTest, EditorSavesWriteTheSetFolders) {
    Stage stage = stage_test::RichStage();
    // Both key members get values that differ from the defaults, so that their removal by
    // SaveStageNotSec can be seen further down.
    stage._SRKey = 9;
    stage._SecurityKey = "c2VjcmV0";
    ASSERT_TRUE(DataManager::SaveStage(7, stage, 1, false));
    // Set 1 is written to folder B, while set 0 below goes to folder A.
    EXPECT_EQ(
        DataManager::LoadFromFile<Stage>(Project("Assets/Data/Stage/B/7.txt").string(), false),
        stage);

    ASSERT_TRUE(DataManager::SaveStageNotSec(8, stage, 0));
    auto plain =
        DataManager::LoadFromFile<Stage>(Project("Assets/Data/Stage/A/8.txt").string(), false);
    ASSERT_TRUE(plain.has_value());
    // -1 and an empty text are what a stage has after loading when the file carries no key.
    EXPECT_EQ(plain->_SRKey, -1);
    EXPECT_TRUE(plain->_SecurityKey.empty());
    // Searches the raw text as well, because a key member written with an empty value would look
    // the same after loading.
    std::string text = JFileMgr::File_Read_String(Project("Assets/Data/Stage/A/8.txt").string());
    EXPECT_EQ(text.find("_SecurityKey"), std::string::npos);

    store_test::LoggedLines log;
    // There is no folder for set -1: the save has to return false and name the set in the log.
    EXPECT_FALSE(DataManager::SaveStage(9, stage, -1, false));
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "stage set -1"));
}

TEST_F(StageFileTest, SaveGameMissionUpdatesOneEntry) {
    WorldData world;
    // Two entries, so that the test also shows that the one for stage 1 survives the change to
    // stage 2.
    world.m_DicMissionType = {{"1", MissionType::OrderN}, {"2", MissionType::OrderN}};
    WriteResource("Data/Stage/World/WorldData", DataManager::ToText(world));
    ASSERT_TRUE(DataManager::SaveGame_Mission(2, MissionType::Jam));
    // The table is read from the resources but saved below Assets in folder A, so the result has
    // to be looked up there.
    auto saved = DataManager::LoadFromFile<WorldData>(
        Project("Assets/Data/Stage/A/World/WorldData.txt").string(), false);
    ASSERT_TRUE(saved.has_value());
    world.m_DicMissionType["2"] = MissionType::Jam;
    EXPECT_EQ(*saved, world);
}

TEST_F(StageFileTest, PreferenceStoreRecords) {
    store_test::LoggedLines log;
    // A key that was never written is an ordinary case: it gives no value and logs nothing, in
    // contrast to the damaged record below.
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("NeverWritten"), std::nullopt);
    EXPECT_TRUE(log.All().empty());

    Stage stage = stage_test::RichStage();
    DataManager::SaveToPlayerPrefs("EditStage", stage);
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("EditStage"), stage);
    // Reads the stored text itself, since loading alone would not show in which form it was saved;
    // the short name ps and the line mark appear only in the compact form.
    EXPECT_NE(SecurityPlayerPrefs::GetString("EditStage", "").find("*\"ps\": ["), std::string::npos)
        << "a stage is stored compacted";

    // The record has the compact form but gives a text where limit_Move needs an integer.
    SecurityPlayerPrefs::SetString("Broken", "{*\"lm\": \"x\"^<}");
    // Drops the lines logged so far, so that the one found below comes from the broken record.
    log.Clear();
    EXPECT_EQ(DataManager::LoadFromPlayerPrefs<Stage>("Broken"), std::nullopt);
    // An unreadable preference record is logged as Info, whereas an unreadable resource is logged
    // as Error.
    EXPECT_TRUE(AnyLine(log, LogLevel::Info, "error Load Data!!!!!!!!!!!!!!Broken"));
}

TEST_F(StageFileTest, WholeTextCipherOfAStageResource) {
    Stage stage = stage_test::PlainStage();
    // The text is enciphered as a whole after it has been written out, and the true passed to
    // LoadFromResource below asks for the matching step back.
    WriteResource("Data/Stage/5", SecurityPlayerPrefs::Encrypt(DataManager::ToText(stage), true));
    EXPECT_EQ(DataManager::LoadFromResource<Stage>("Data/Stage/5", true), stage);
}

TEST_F(StageFileTest, DeserializeOfBadTextLogs) {
    store_test::LoggedLines log;
    // Deserialize is given plain JSON with the long member name, not the compact form. A boolean
    // is not taken as 0 or 1 for an integer member.
    EXPECT_EQ(DataManager::Deserialize<Stage>("{\"limit_Move\":true}"), std::nullopt);
    EXPECT_TRUE(AnyLine(log, LogLevel::Error, "limit_Move: true is not an integer"));
}

}  // namespace
