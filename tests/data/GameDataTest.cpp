/*
 * Checks how the player's save record moves between its fields, the preference store, the
 * per-stage JSON records and the whole-record JSON of a cloud save. A table of keys drives the
 * load, save and JSON round trips: a value that differs from the default is stored for a key, the
 * record is loaded, and the field is read back through the table. The remaining tests cover the
 * digit string of best stars, damaged or out-of-range input, and what happens when the services
 * the record asks for are not registered. The store and the service ports are global, so tests
 * that repeat a load empty the store between rounds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreTestSupport.h"
#include "UnregisteredUse.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GameDataServices.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/json/JsonReadError.h"
#include "engine/base/Port.h"
#include "engine/io/PlayerPrefs.h"

namespace {

using engine::LogLevel;
using store_test::LoggedLines;

// One object stands behind three service interfaces, so a test can change a plain field and have
// the record see the new value at its next call. Untouched, it reports stage 0, an empty world and
// no interstitial.
class FakeServices : public IStageProgress, public IWorldTable, public IInterstitialSource {
public:
    int currentStage = 0;
    int worldStageCount = 0;
    bool playFromEditor = false;
    bool interstitialReady = false;

    int FurthestOpenStage() const override { return currentStage; }
    int WorldStageCount() const override { return worldStageCount; }
    bool IsPlayFromEditor() const override { return playFromEditor; }
    bool IsInterstitialReady() const override { return interstitialReady; }
};

enum class Kind { Int, Long, Bool };

// Ties a store key to the field it must load into. The reader widens the field to 64 bits, so
// bool, int and long fields can all be compared in the same loop.
struct KeyCase {
    const char* key;
    Kind kind;
    std::int64_t freshDefault;
    std::function<std::int64_t(const GameData&)> field;
};

// The argument is pasted after "d.", so it can be an element access such as MyItemCnt.at(0) as
// well as a plain field name. The at() form throws if the vector is too short, where an index
// would read past its end.
#define FIELD(expr) [](const GameData& d) -> std::int64_t { return d.expr; }

// Every store key of the save record with its type and fresh-install default, written out
// independently of the loader.
const std::vector<KeyCase>& KeyCases() {
    // Key spellings such as "CurrenPart" and "GamePalyFirst" are stored data. The loader must use
    // exactly these names, so changing one here or there makes the load test fail.
    static const std::vector<KeyCase> cases = {
        {"MyGold", Kind::Int, 0, FIELD(MyGold)},
        {"MyStar", Kind::Int, 0, FIELD(MyStar)},
        {"RewardIndexKey", Kind::Int, 0, FIELD(_StarRewardIndex)},
        {"MyRewardStar", Kind::Int, 0, FIELD(MyRewardStar)},
        {"MyItem0", Kind::Int, 0, FIELD(MyItemCnt.at(0))},
        {"MyItem1", Kind::Int, 0, FIELD(MyItemCnt.at(1))},
        {"MyItem2", Kind::Int, 0, FIELD(MyItemCnt.at(2))},
        {"MyTXPoint", Kind::Int, 0, FIELD(MyTXPoint)},
        {"CurrenPart", Kind::Int, 0, FIELD(CurrentPart)},
        {"CurrentStage", Kind::Int, 0, FIELD(CurrentStage)},
        {"nowmissionlevel", Kind::Int, 0, FIELD(NowMissionLevel)},
        {"GamePalyFirst", Kind::Bool, 1, FIELD(GamePlayFirst)},
        {"Login", Kind::Bool, 0, FIELD(LoginChk)},
        {"addfreechk", Kind::Bool, 0, FIELD(AdsFreeChk)},
        {"Addfreepopupcnt", Kind::Int, 0, FIELD(AdsFreeDisplayCnt)},
        {"FreeRewardnowindex", Kind::Int, 0, FIELD(FreeRewardnowindex)},
        {"raterecodechk", Kind::Bool, 0, FIELD(RateRecodeChk)},
        {"raterecodeIndex", Kind::Int, 49, FIELD(RateRecodeIndex)},
        {"sharechk", Kind::Bool, 0, FIELD(sharechk)},
        {"beforesupersale", Kind::Bool, 0, FIELD(BeforeSuperSale)},
        {"AcvStageIndex", Kind::Int, 0, FIELD(AcvStageIndex)},
        {"AcvStarIndex", Kind::Int, 0, FIELD(AcvStarIndex)},
        {"AcvComboIndex", Kind::Int, 0, FIELD(AcvComboIndex)},
        {"AcvScoreIndex", Kind::Int, 0, FIELD(AcvScoreIndex)},
        {"AcvWinningStreaksIndex", Kind::Int, 0, FIELD(AcvWinningStreaksIndex)},
        {"AcvWinIndex", Kind::Int, 0, FIELD(AcvWinIndex)},
        {"GPGSmybestscore", Kind::Int, 0, FIELD(MyBestScore)},
        {"GPGSmybestconsecutivevictories", Kind::Int, 0, FIELD(MyBestConsecutiveVictories)},
        {"isPVPTutorialCompleted", Kind::Bool, 0, FIELD(isPVPTutorialCompleted)},
        {"isPVPCharacterUpdated", Kind::Bool, 0, FIELD(isPVPCharacterUpdated)},
        {"EquipCharacterIndex", Kind::Int, 0, FIELD(EquipCharacterIndex)},
        {"CharacterInventory", Kind::Long, 0, FIELD(CharacterInventory)},
        {"WinCount", Kind::Int, 0, FIELD(WinCount)},
        {"PVPPlayCount", Kind::Int, 0, FIELD(PVPPlayCount)},
        {"PVPStemina", Kind::Int, 5, FIELD(PVPStemina)},
        {"isBGM", Kind::Bool, 1, FIELD(Bg_Snd)},
        {"isEffect", Kind::Bool, 1, FIELD(Effect_Snd)},
        {"notification", Kind::Int, 1, FIELD(Notification)},
        {"Packageitem1buychk", Kind::Bool, 0, FIELD(Packageitem1buychk)},
        {"Packageitem2buychk", Kind::Bool, 0, FIELD(Packageitem2buychk)},
        {"Packageitem3buychk", Kind::Bool, 0, FIELD(Packageitem3buychk)},
        {"Packageitem4buychk", Kind::Bool, 0, FIELD(Packageitem4buychk)},
        {"Packageitem5buychk", Kind::Bool, 0, FIELD(Packageitem5buychk)},
        {"Packageitem6buychk", Kind::Bool, 0, FIELD(Packageitem6buychk)},
        {"Packageitem7buychk", Kind::Bool, 0, FIELD(Packageitem7buychk)},
        {"Packageitem8buychk", Kind::Bool, 0, FIELD(Packageitem8buychk)},
        {"HotTimeDay", Kind::Int, 0, FIELD(HotTimeDay)},
        {"HotTimeHour1", Kind::Bool, 0, FIELD(HotTimeHour1)},
        {"HotTimeHour2", Kind::Bool, 0, FIELD(HotTimeHour2)},
        {"HotTimeHour3", Kind::Bool, 0, FIELD(HotTimeHour3)},
        {"DAILYCHECKDAY", Kind::Bool, 0, FIELD(DailyDayCheck)},
        {"DAILYDAY", Kind::Int, -1, FIELD(DailyDay)},
        {"ItemCovers0", Kind::Bool, 1, FIELD(CashItemCover[0])},
        {"ItemCovers1", Kind::Bool, 1, FIELD(CashItemCover[1])},
        {"ItemCovers2", Kind::Bool, 1, FIELD(CashItemCover[2])},
        {"RetentionCount", Kind::Int, 0, FIELD(RetentionCount)},
        {"RetentionDay", Kind::Int, 0, FIELD(RetentionDay)},
        {"RetentionMonth", Kind::Int, 0, FIELD(RetentionMonth)},
    };
    return cases;
}

#undef FIELD

// A value for case i that differs from its default.
std::int64_t DistinctValue(const KeyCase& c, std::size_t i) {
    // A bool can only be flipped. An int gets 1000 plus its index, so two int fields that were
    // swapped show different numbers: MyStar at index 1 gets 1001. These values also stay below
    // the limit of 9999 that many of the int fields have. The long needs more than 32 bits, so a
    // load that cut it to an int would be noticed.
    switch (c.kind) {
        case Kind::Bool:
            return c.freshDefault == 0 ? 1 : 0;
        case Kind::Int:
            return 1000 + static_cast<std::int64_t>(i);
        case Kind::Long:
            return (std::int64_t{1} << 40) + 3;
    }
    return 0;
}

// Writes through the setter of the key's own type, so that the loader finds the kind of value it
// expects. The cast to int loses nothing for the values DistinctValue makes, which are little
// above 1000.
void Store(const KeyCase& c, std::int64_t value) {
    switch (c.kind) {
        case Kind::Bool:
            SecurityPlayerPrefs::SetBool(c.key, value != 0);
            break;
        case Kind::Int:
            SecurityPlayerPrefs::SetInt(c.key, static_cast<int>(value));
            break;
        case Kind::Long:
            SecurityPlayerPrefs::SetLong(c.key, value);
            break;
    }
}

class GameDataTest : public store_test::StoreTest {
protected:
    // The ports get the object by reference and take no share in owning it, so a caller keeps the
    // returned pointer until its test has finished with the services. Fields set after
    // registration still take effect, because the ports reach this same object.
    std::shared_ptr<FakeServices> UseFakeServices() {
        auto services = std::make_shared<FakeServices>();
        engine::Port<IStageProgress>::RegisterForProgram(*services);
        engine::Port<IWorldTable>::RegisterForProgram(*services);
        engine::Port<IInterstitialSource>::RegisterForProgram(*services);
        return services;
    }
};

TEST_F(GameDataTest, AFreshInstallLoadsTheDefaults) {
    // With "BestStartData" and "DisplayName" the record has 60 keys.
    ASSERT_EQ(KeyCases().size() + 2, 60u);
    GameData data;
    data.LoadData_PlayerPrefs(false);
    for (const KeyCase& c : KeyCases()) EXPECT_EQ(c.field(data), c.freshDefault) << c.key;
    EXPECT_EQ(data.BestStartData, "");
    EXPECT_EQ(data.DisplayName, "");
    EXPECT_EQ(data.MyItemCnt.size(), 3u);
    EXPECT_TRUE(data.BestStars.empty());
}

// Compares every key with every field. With one key stored per round, a loader that reads a wrong
// key, or puts a value into a second field as well, fails in the round for that key, and the
// message names both keys.
TEST_F(GameDataTest, EachKeyLoadsIntoItsOwnFieldOnly) {
    const auto& cases = KeyCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Empties the store, since a key left from the round before would make its field differ
        // from the expected default.
        engine::PlayerPrefs::OpenInMemory();
        Store(cases[i], DistinctValue(cases[i], i));
        GameData data;
        data.LoadData_PlayerPrefs(false);
        for (std::size_t j = 0; j < cases.size(); ++j) {
            std::int64_t expected = i == j ? DistinctValue(cases[j], j) : cases[j].freshDefault;
            EXPECT_EQ(cases[j].field(data), expected)
                << "stored " << cases[i].key << ", read " << cases[j].key;
        }
    }
    SecurityPlayerPrefs::SetString("DisplayName", "Player One");
    SecurityPlayerPrefs::SetString("BestStartData", "32");
    GameData data;
    data.LoadData_PlayerPrefs(false);
    EXPECT_EQ(data.DisplayName, "Player One");
    EXPECT_EQ(data.BestStartData, "32");
    // Digit n, counted from 1, holds the best stars of stage n, so "32" means three stars for
    // stage 1 and two for stage 2.
    EXPECT_EQ(data.BestStars, (std::map<int, int>{{1, 3}, {2, 2}}));
}

// Fills a record with values that differ from the defaults, saves it into an empty store and loads
// it again. A field that is not saved would come back as its default and break the final
// comparison.
TEST_F(GameDataTest, SaveWritesEveryFieldUnderItsKey) {
    const auto& cases = KeyCases();
    for (std::size_t i = 0; i < cases.size(); ++i) Store(cases[i], DistinctValue(cases[i], i));
    SecurityPlayerPrefs::SetString("DisplayName", "Player One");
    GameData saved;
    saved.LoadData_PlayerPrefs(false);

    // Emptying the store here proves that the keys found below were written by the save and are
    // not left from the setup.
    engine::PlayerPrefs::OpenInMemory();
    saved.SaveData_PlayerPrefs(false);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // PlayerPrefs is asked directly, so the key must first be turned into the name under which
        // SecurityPlayerPrefs keeps it.
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(SecurityPlayerPrefs::StoredKey(cases[i].key)))
            << cases[i].key;
    }
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    EXPECT_EQ(loaded, saved);
}

// The new record has no display name, and saving it must leave the stored one alone instead of
// replacing it with an empty text.
TEST_F(GameDataTest, AnEmptyDisplayNameIsNotSaved) {
    SecurityPlayerPrefs::SetString("DisplayName", "Kept");
    GameData data;
    data.SaveData_PlayerPrefs(false);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("DisplayName", ""), "Kept");
}

TEST_F(GameDataTest, BestStarsNeverGoDown) {
    const auto services = UseFakeServices();
    GameData data;
    data.SetBestStarCount(5, 3, false);
    // A worse result for the same stage is ignored, so the three stars from the call before
    // remain.
    data.SetBestStarCount(5, 2, false);
    EXPECT_EQ(data.GetBestStarCount(5), 3);
}

TEST_F(GameDataTest, BestStarDigitsCoverStagesUpToTheCurrentOne) {
    auto services = UseFakeServices();
    // The digits run one stage past the furthest open one: a value of 2 gives three digits, for
    // stages 1 to 3.
    services->currentStage = 2;
    GameData data;
    // The second value of a stage record is its best star count. Stage 2 therefore adds the middle
    // digit of "310" although SetBestStarCount is never called for it.
    data.SSD_Save(2, SSD{500, 1, 0, 1, 1, 0});
    data.SetBestStarCount(1, 3, false);
    EXPECT_EQ(data.BestStartData, "310");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "310");
    // The record filled the cache for stage 2; stage 3 has none and counts 0.
    EXPECT_EQ(data.BestStars, (std::map<int, int>{{1, 3}, {2, 1}, {3, 0}}));

    // Stage 4 lies beyond the three stages covered, so the stored digits stay "310".
    data.SetBestStarCount(4, 2, true);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "310");
}

// A bad character costs just its own stage. In "3x1" the x counts as 0 for stage 2, one error is
// logged, and the 1 after it still belongs to stage 3.
TEST_F(GameDataTest, DigitsThatAreNotDigitsLoadAsZeroWithAnError) {
    SecurityPlayerPrefs::SetString("BestStartData", "3x1");
    LoggedLines log;
    GameData data;
    data.LoadData_PlayerPrefs(false);
    EXPECT_EQ(data.BestStars, (std::map<int, int>{{1, 3}, {2, 0}, {3, 1}}));
    EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
}

// With the flag set, loading takes the stage records as the truth and ignores the stored digit
// string. Four world stages give four digits: stage 1 has two stars, stage 3 has three, and stages
// 2 and 4 have no record and count 0, which makes "2030".
TEST_F(GameDataTest, ACloudSaveRebuildsTheDigitsFromTheStageRecords) {
    auto services = UseFakeServices();
    services->worldStageCount = 4;
    GameData data;
    data.SSD_Save(1, SSD{0, 2, 0, 0, 0, 0});
    data.SSD_Save(3, SSD{0, 3, 0, 0, 0, 0});
    SecurityPlayerPrefs::SetString("BestStartData", "1111111");
    data.LoadData_PlayerPrefs(true);
    EXPECT_EQ(data.BestStartData, "2030");
    // No stamina was stored, so the cloud path must apply the same default of 5 as an ordinary
    // load.
    EXPECT_EQ(data.PVPStemina, 5);
}

// Here the data flows the other way from the cloud load: saving with the flag set copies the
// digits into the stage records. Stages 1 and 2 get new records that are zero apart from the
// stars, and stage 3, which has no digit, gets no record.
TEST_F(GameDataTest, RestoredDigitsRewriteTheBestStarsOfTheStageRecords) {
    GameData data;
    data.BestStartData = "32";
    data.SaveData_PlayerPrefs(true);
    EXPECT_EQ(data.SSD_Load(1), (SSD{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(data.SSD_Load(2), (SSD{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(data.SSD_Load(3), std::nullopt);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", ""), "32");
}

// A restore replaces the star count even with a lower one, here 3 by 1, unlike SetBestStarCount,
// which keeps the higher. The other five values of the record must survive.
TEST_F(GameDataTest, RestoringDigitsKeepsTheRestOfAStoredRecord) {
    GameData data;
    data.SSD_Save(1, SSD{4200, 3, 2, 9, 4, 5});
    data.BestStartData = "1";
    data.SaveData_PlayerPrefs(true);
    EXPECT_EQ(data.SSD_Load(1), (SSD{4200, 1, 2, 9, 4, 5}));
}

TEST_F(GameDataTest, CharacterOwnershipIsLimitedToEightBits) {
    GameData data;
    // Ownership is a bit mask with bits 0 to 7, so setting character 9 has no effect, while
    // character 3 sets the value 8.
    data.SetHasCharacter(9, true);
    EXPECT_EQ(data.CharacterInventory, 0);
    data.SetHasCharacter(3, true);
    EXPECT_EQ(data.CharacterInventory, 0b1000);

    // Bits above the eighth are dropped by the next change. The low eight bits of this value are
    // 0xFF, and clearing bit 2, worth 4, leaves 0xFB both in the field and in the store.
    data.CharacterInventory = 0x1FF | (std::int64_t{1} << 40);
    data.SetHasCharacter(2, false);
    EXPECT_EQ(data.CharacterInventory, 0xFB);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("CharacterInventory", -1), 0xFB);

    // Written behind the record's back: the getter has to read the store again, and it refreshes
    // the field as it does so. Index 33 answers like index 1, so a large index wraps round when
    // reading.
    SecurityPlayerPrefs::SetLong("CharacterInventory", 0b10);
    EXPECT_TRUE(data.GetHasCharacter(1));
    EXPECT_TRUE(data.GetHasCharacter(33));
    EXPECT_FALSE(data.GetHasCharacter(0));
    EXPECT_EQ(data.CharacterInventory, 0b10);
}

// The counters return their new value and save it at once, so two plays, one clear and one fail
// end up as the last three values of the record under "SSD_7".
TEST_F(GameDataTest, StageRecordsAreJsonUnderTheirStageKey) {
    GameData data;
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(7), 1);
    EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(7), 2);
    EXPECT_EQ(data.SSD_TotalClearCnt_Plus(7), 1);
    EXPECT_EQ(data.SSD_TotalFailCnt_Plus(7), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_7", ""),
              DataManager::ToText(SSD{0, 0, 0, 2, 1, 1}));
    // For a stage without a record, SSD_GetData gives zeros and SSD_Load gives nullopt. A caller
    // that must tell "never stored" from "stored as zeros" needs the second.
    EXPECT_EQ(data.SSD_GetData(8), SSD{});
    EXPECT_EQ(data.SSD_Load(8), std::nullopt);
}

TEST_F(GameDataTest, AnUnreadableStageRecordReadsAsZerosAndStaysStored) {
    // The JSON breaks off after the colon, so parsing fails.
    SecurityPlayerPrefs::SetString("SSD_4", "{\"BestScore\": ");
    LoggedLines log;
    GameData data;
    EXPECT_EQ(data.SSD_GetData(4), SSD{});
    auto infos = log.At(LogLevel::Info);
    ASSERT_EQ(infos.size(), 1u);
    // Finding the text at position 0 means the message starts with it; whatever follows the key is
    // left open.
    EXPECT_EQ(infos[0].rfind("error Load Data!!!!!!!!!!!!!!SSD_4", 0), 0u);
    // Reading must not replace the damaged text with the zeros it returned.
    EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_4", ""), "{\"BestScore\": ");
    EXPECT_EQ(data.GetBestStarCount(4), 0);
}

// A value outside its range is replaced by the field's default and not moved to the nearest limit:
// a stored stamina of 2147483647 loads as 5, not 9999. Each such value is reported in one error
// that names the key, the value, the range and the replacement.
TEST_F(GameDataTest, StoredNumbersAtTheEdgeOfAnIntLoadAsTheirDefaults) {
    struct Case {
        const char* key;
        int stored;
        std::function<int(const GameData&)> field;
        int loaded;
        const char* range;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int and so
    // cannot simply be negated. The range of DAILYDAY starts at -1 since that is its default.
    const Case cases[] = {
        {"MyGold", 2147483647, [](const GameData& d) { return d.MyGold; }, 0, "0..1000000000"},
        {"CurrentStage", 2147483647, [](const GameData& d) { return d.CurrentStage; }, 0,
         "0..9999"},
        {"nowmissionlevel", -5, [](const GameData& d) { return d.NowMissionLevel; }, 0, "0..9999"},
        {"RetentionDay", 2147483647, [](const GameData& d) { return d.RetentionDay; }, 0,
         "0..9999"},
        {"DAILYDAY", -2147483647 - 1, [](const GameData& d) { return d.DailyDay; }, -1, "-1..9999"},
        {"PVPStemina", 2147483647, [](const GameData& d) { return d.PVPStemina; }, 5, "0..9999"},
        {"MyItem1", 2147483647, [](const GameData& d) { return d.MyItemCnt[1]; }, 0, "0..9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::SetInt(c.key, c.stored);
        test_support::LogCapture log;
        GameData data;
        data.LoadData_PlayerPrefs(false);
        EXPECT_EQ(c.field(data), c.loaded);
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"GameData: the stored " + std::string(c.key) + " = " +
                                           std::to_string(c.stored) + " is out of range " +
                                           c.range + "; " + std::to_string(c.loaded) + " is used"});
    }

    // The whole-record JSON of a cloud save is held to the same ranges.
    test_support::LogCapture log;
    // List elements are checked one by one: the -1 becomes 0 and its neighbours keep their values.
    // Together with the gold that makes two errors.
    auto data = nlohmann::ordered_json::parse(R"({"MyGold": 2147483647, "MyItemCnt": [1, -1, 2]})")
                    .get<GameData>();
    EXPECT_EQ(data.MyGold, 0);
    EXPECT_EQ(data.MyItemCnt, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(log.Errors().size(), 2u);
}

// One value out of range makes the whole stage record unreadable, so counting starts again from
// zeros and returns 1. Adding one to a stored 2147483647 would overflow the int.
TEST_F(GameDataTest, AStageRecordWithCountsAtTheEdgeOfAnIntIsNotSteppedPastIt) {
    for (const char* record :
         {R"({"TotalPlayCnt": 2147483647})", R"({"BestScore": -1})", R"({"BestStartCnt": 4})"}) {
        SCOPED_TRACE(record);
        SecurityPlayerPrefs::SetString("SSD_3", record);
        test_support::LogCapture log;
        GameData data;
        EXPECT_EQ(data.SSD_TotalPlayCnt_Plus(3), 1);
        EXPECT_EQ(log.Count(LogLevel::Info, "error Load Data!!!!!!!!!!!!!!SSD_3"), 1);
        EXPECT_EQ(log.Count(LogLevel::Info, "is out of range"), 1);
    }
}

TEST_F(GameDataTest, StoredTextsThatAreNotUtf8AreDroppedSoTheCloudSaveStaysReadable) {
    // Neither text is valid UTF-8: 0x99 is a continuation byte with no lead byte before it, and
    // the 0xC3 below is a lead byte with nothing after it. The JSON library refuses to write such
    // strings, so one of them left in the record would stop the whole save. The text is dropped
    // completely, including its good characters such as the "3".
    SecurityPlayerPrefs::SetString("DisplayName", "P\x99\x9Er One");
    SecurityPlayerPrefs::SetString("BestStartData", "3\xC3");
    test_support::LogCapture log;
    GameData data;
    data.LoadData_PlayerPrefs(false);
    EXPECT_EQ(data.DisplayName, "");
    EXPECT_EQ(data.BestStartData, "");
    EXPECT_EQ(log.Count(LogLevel::Error, "is not UTF-8; it is dropped"), 2);
    EXPECT_EQ(DataManager::FromText<GameData>(DataManager::Serialize(data), nullptr), data);
}

// Stage numbers above 10000 count as mission stages. Using their records is reported as an error
// but still carried out.
TEST_F(GameDataTest, MissionStageRecordsLogAnErrorAndGoOn) {
    struct Case {
        std::function<void(GameData&)> call;
        const char* error;
    };
    // The order matters: the first case stores the record that the next two read. Each call may
    // log its own error and no other, so reading must not bring in the message of a second method.
    const Case cases[] = {
        {[](GameData& d) {
             d.SSD_Save(10001, SSD{1, 1, 0, 0, 0, 0});
         },
         "Save : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!"},
        {[](GameData& d) { EXPECT_EQ(d.SSD_GetData(10001).BestScore, 1); },
         "GetData : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!"},
        {[](GameData& d) { EXPECT_TRUE(d.SSD_Load(10001).has_value()); },
         "Load : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!"},
    };
    GameData data;
    for (const Case& c : cases) {
        LoggedLines log;
        c.call(data);
        EXPECT_EQ(log.At(LogLevel::Error), std::vector<std::string>{c.error});
    }
    LoggedLines log;
    // 10000 is the last number that is not a mission stage, so nothing at all is logged.
    data.SSD_GetData(10000);
    EXPECT_TRUE(log.All().empty());
}

TEST_F(GameDataTest, AnInterstitialIsReadyOnlyOutsideAnEditorTestPlay) {
    auto services = UseFakeServices();
    GameData data;
    // Runs through all four combinations; the one with no editor play and a ready interstitial is
    // the single case that answers true.
    for (bool editor : {false, true}) {
        for (bool ready : {false, true}) {
            services->playFromEditor = editor;
            services->interstitialReady = ready;
            EXPECT_EQ(data._isReadyInterstitial(), !editor && ready) << editor << ready;
        }
    }
    // With the services gone the answer must be false, and the lack must be reported. The
    // collector is created before the call so that it receives the message.
    engine::Ports::ResetAll();
    const test_support::UnregisteredUse unregistered;
    EXPECT_FALSE(data._isReadyInterstitial());
    EXPECT_FALSE(unregistered.Messages().empty());
}

TEST_F(GameDataTest, WithoutServicesTheDigitsFollowTheSavedProgressAndTheLackIsReported) {
    const test_support::UnregisteredUse unregistered;
    GameData data;
    // With no progress service, the record's own stage number decides the length of the digits: 1
    // gives two digits, for stages 1 and 2.
    data.CurrentStage = 1;
    data.SetBestStarCount(1, 2, false);
    EXPECT_EQ(data.BestStartData, "20");
    data.SSD_Save(2, SSD{0, 3, 0, 0, 0, 0});
    data.LoadData_PlayerPrefs(true);
    EXPECT_EQ(data.BestStartData, "03");  // stage 1 has no record, only the cache
    EXPECT_EQ(unregistered.Messages(), (std::vector<std::string>{"No IStageProgress is registered",
                                                                 "No IWorldTable is registered"}));
}

// Sends a record with no int, bool or long field at its default through JSON text and back, and
// then looks at details of the text that a plain round trip would not show.
TEST_F(GameDataTest, WholeRecordJsonReadsBackIntoANewRecord) {
    const auto& cases = KeyCases();
    for (std::size_t i = 0; i < cases.size(); ++i) Store(cases[i], DistinctValue(cases[i], i));
    SecurityPlayerPrefs::SetString("BestStartData", "3210");
    SecurityPlayerPrefs::SetString("DisplayName", "名前");
    GameData data;
    data.LoadData_PlayerPrefs(false);

    std::string text = nlohmann::ordered_json(data).dump();
    auto back = nlohmann::ordered_json::parse(text).get<GameData>();
    EXPECT_EQ(back, data);

    auto json = nlohmann::ordered_json::parse(text);
    // The ordered JSON type keeps keys in the order they were added, so this also fixes which
    // field is written first.
    EXPECT_EQ(json.begin().key(), "BestStars");
    // JSON object keys are strings, so the stage numbers of the map appear as "1" to "4".
    EXPECT_EQ(json["BestStars"], nlohmann::ordered_json::parse(R"({"1":3,"2":2,"3":1,"4":0})"));
    EXPECT_EQ(json["sd_key"], "SSD_");
    // The covers start as true on a fresh install, and DistinctValue flipped them before the load.
    EXPECT_EQ(json["CashItemCover"], nlohmann::ordered_json::parse("[false,false,false]"));
}

TEST_F(GameDataTest, WholeRecordJsonLeavesOutEmptyTextsAndKeepsOurRecordKeys) {
    GameData data;
    auto json = nlohmann::ordered_json(data);
    EXPECT_FALSE(json.contains("DisplayName"));
    EXPECT_FALSE(json.contains("BestStartData"));

    auto back =
        nlohmann::ordered_json::parse(
            R"({"MyGold": 12, "sd_key": "X_", "MyItemCnt": [4], "CashItemCover": [true, false, true]})")
            .get<GameData>();
    // Three rules for reading: a record key prefix in the JSON is ignored, so "X_" cannot redirect
    // the stage records; a short item list is filled up with zeros to three entries; fields that
    // are absent cause no error.
    EXPECT_EQ(back.MyGold, 12);
    EXPECT_EQ(back.sd_key, "SSD_");
    EXPECT_EQ(back.MyItemCnt, (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(back.CashItemCover, (std::array<bool, 3>{true, false, true}));
}

// A wrong type or shape throws, whereas a number out of range is merely replaced. The texts hold a
// number in quotes, a stage key that is no number, a fraction, a number in place of a bool, a
// cover list shorter than three and an array in place of the object. Unlike the item list, the
// cover list is not filled up.
TEST_F(GameDataTest, WholeRecordJsonOfTheWrongShapeIsRefused) {
    for (const char* text :
         {R"({"MyGold": "12"})", R"({"BestStars": {"one": 3}})", R"({"MyItemCnt": [1.5]})",
          R"({"GamePlayFirst": 1})", R"({"CashItemCover": [true]})", "[]"}) {
        auto json = nlohmann::ordered_json::parse(text);
        EXPECT_THROW(json.get<GameData>(), JsonReadError) << text;
    }
}

}  // namespace
