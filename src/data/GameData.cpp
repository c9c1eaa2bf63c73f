/*
 * Moves the player's progress between the preference store, the fields of GameData and JSON. One
 * table of keyed fields drives loading, saving and range checks of the plain values, while a
 * separate member list drives the JSON. Each stage also has a record of its own in the store; its
 * best stars are cached in BestStars and summed up in BestStartData as one digit per stage.
 * Loading from the store and reading JSON both end in the same check, so later code finds numbers
 * within their ranges. After a record is restored from JSON, SaveData_PlayerPrefs carries it into
 * the store.
 */
#include "data/GameData.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <variant>

#include "data/DataManager.h"
#include "data/Debug.h"
#include "data/GameDataServices.h"
#include "data/NumberText.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/Utf8.h"
#include "data/json/JsonCodec.h"
#include "data/json/JsonReadError.h"
#include "engine/base/Port.h"

namespace {

// Stage records of special-mission stages are not meant to be read or written.
constexpr int kMissionStageStart = 10000;

using Member = std::variant<int GameData::*, bool GameData::*, std::int64_t GameData::*>;

// Describes a stored field once for loading, checking and saving. The type held in member selects
// the bool, int or 64-bit call of the store. The default and the range are 64-bit to fit all
// three, and a bool takes a nonzero default as true.
struct KeyedField {
    std::string_view key;
    Member member;
    std::int64_t defaultValue;
    // What a stored number may be: the game adds to counts and purses, steps indices and
    // stage numbers, so a corrupt store must not bring a value at the edge of an int.
    std::int64_t min = 0;
    // An int row that names no range admits only 0 and 1. Bool rows are not range checked and can
    // leave the range out.
    std::int64_t max = 1;
};

// Two amounts at this limit add up to 2'000'000'000, which still fits a 32-bit int.
constexpr std::int64_t kPurse = 1'000'000'000;
constexpr std::int64_t kTally = 1'000'000'000;  // plays, wins, best score
constexpr std::int64_t kIndex = 9999;           // rows of a content table, stage numbers
// Three stars for each number up to kIndex, which makes 29997.
constexpr std::int64_t kStarsMost = 3 * kIndex;

// The singly keyed fields in loading order. BestStartData, DisplayName, the booster counts
// and the booster covers have rules of their own.
constexpr KeyedField kFields[] = {
    {"MyGold", &GameData::MyGold, 0, 0, kPurse},
    {"MyRewardStar", &GameData::MyRewardStar, 0, 0, kStarsMost},
    {"MyStar", &GameData::MyStar, 0, 0, kStarsMost},
    {"RewardIndexKey", &GameData::_StarRewardIndex, 0, 0, kIndex},
    {"MyTXPoint", &GameData::MyTXPoint, 0, 0, kPurse},
    {"CurrenPart", &GameData::CurrentPart, 0, 0, kIndex},
    {"CurrentStage", &GameData::CurrentStage, 0, 0, kIndex},
    {"nowmissionlevel", &GameData::NowMissionLevel, 0, 0, kIndex},
    {"GamePalyFirst", &GameData::GamePlayFirst, 1},
    {"Login", &GameData::LoginChk, 0},
    {"addfreechk", &GameData::AdsFreeChk, 0},
    {"Addfreepopupcnt", &GameData::AdsFreeDisplayCnt, 0, 0, kTally},
    {"FreeRewardnowindex", &GameData::FreeRewardnowindex, 0, 0, kIndex},
    {"raterecodechk", &GameData::RateRecodeChk, 0},
    {"raterecodeIndex", &GameData::RateRecodeIndex, 49, 0, kIndex},
    {"sharechk", &GameData::sharechk, 0},
    {"beforesupersale", &GameData::BeforeSuperSale, 0},
    {"AcvStageIndex", &GameData::AcvStageIndex, 0, 0, kIndex},
    {"AcvStarIndex", &GameData::AcvStarIndex, 0, 0, kIndex},
    {"AcvComboIndex", &GameData::AcvComboIndex, 0, 0, kIndex},
    {"AcvScoreIndex", &GameData::AcvScoreIndex, 0, 0, kIndex},
    {"AcvWinIndex", &GameData::AcvWinIndex, 0, 0, kIndex},
    {"AcvWinningStreaksIndex", &GameData::AcvWinningStreaksIndex, 0, 0, kIndex},
    {"GPGSmybestscore", &GameData::MyBestScore, 0, 0, kTally},
    {"GPGSmybestconsecutivevictories", &GameData::MyBestConsecutiveVictories, 0, 0, kTally},
    {"isPVPTutorialCompleted", &GameData::isPVPTutorialCompleted, 0},
    {"isPVPCharacterUpdated", &GameData::isPVPCharacterUpdated, 0},
    {"EquipCharacterIndex", &GameData::EquipCharacterIndex, 0, 0, kIndex},
    {"WinCount", &GameData::WinCount, 0, 0, kTally},
    {"PVPPlayCount", &GameData::PVPPlayCount, 0, 0, kTally},
    {"PVPStemina", &GameData::PVPStemina, 5, 0, kIndex},
    {"CharacterInventory", &GameData::CharacterInventory, 0,
     std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()},
    {"isBGM", &GameData::Bg_Snd, 1},
    {"isEffect", &GameData::Effect_Snd, 1},
    {"notification", &GameData::Notification, 1, 0, kIndex},
    {"Packageitem1buychk", &GameData::Packageitem1buychk, 0},
    {"Packageitem2buychk", &GameData::Packageitem2buychk, 0},
    {"Packageitem3buychk", &GameData::Packageitem3buychk, 0},
    {"Packageitem4buychk", &GameData::Packageitem4buychk, 0},
    {"Packageitem5buychk", &GameData::Packageitem5buychk, 0},
    {"Packageitem6buychk", &GameData::Packageitem6buychk, 0},
    {"Packageitem7buychk", &GameData::Packageitem7buychk, 0},
    {"Packageitem8buychk", &GameData::Packageitem8buychk, 0},
    {"DAILYDAY", &GameData::DailyDay, -1, -1, kIndex},
    {"DAILYCHECKDAY", &GameData::DailyDayCheck, 0},
    {"HotTimeDay", &GameData::HotTimeDay, 0, -1, kIndex},
    {"HotTimeHour1", &GameData::HotTimeHour1, 0},
    {"HotTimeHour2", &GameData::HotTimeHour2, 0},
    {"HotTimeHour3", &GameData::HotTimeHour3, 0},
    {"RetentionCount", &GameData::RetentionCount, 0, 0, kTally},
    {"RetentionDay", &GameData::RetentionDay, 0, 0, kIndex},
    {"RetentionMonth", &GameData::RetentionMonth, 0, 0, kIndex},
};

constexpr std::int64_t kBoostersMost = kIndex;

// A stored number outside its range is logged and replaced by the default.
template <class T>
T InRange(std::string_view key, T value, std::int64_t min, std::int64_t max, T defaultValue) {
    // Both ends belong to the range. A value outside is not moved to the nearest end: a stored
    // CurrentStage of 10000 becomes the default 0, not 9999. The default itself is not checked, so
    // a table row must give one that lies within its range.
    if (value >= min && value <= max) return value;
    Debug::LogError("GameData: the stored " + std::string(key) + " = " + std::to_string(value) +
                    " is out of range " + std::to_string(min) + ".." + std::to_string(max) + "; " +
                    std::to_string(defaultValue) + " is used");
    return defaultValue;
}

// A stored text that is not UTF-8 could not be written into the JSON of a cloud save.
std::string Readable(std::string_view key, std::string text) {
    if (Utf8::IsValid(text)) return text;
    Debug::LogError("GameData: the stored " + std::string(key) + " is not UTF-8; it is dropped");
    // An empty text stands for the dropped one, and to_json leaves empty texts out.
    return {};
}

// Brings every keyed number, best-star count and booster count of a loaded record into its
// range (best stars are one digit each in the saved digits) and drops texts that are not
// UTF-8.
void CheckLoaded(GameData& data) {
    data.BestStartData = Readable("BestStartData", std::move(data.BestStartData));
    data.DisplayName = Readable("DisplayName", std::move(data.DisplayName));
    for (const KeyedField& field : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(data.*member)>;
                // Both values of a bool are valid, so only the int and 64-bit fields are checked.
                if constexpr (!std::is_same_v<T, bool>) {
                    data.*member = InRange<T>(field.key, data.*member, field.min, field.max,
                                              static_cast<T>(field.defaultValue));
                }
            },
            field.member);
    }
    for (auto& [stage, stars] : data.BestStars) {
        // A cached count of 12 becomes 0 here, whereas StarDigit would turn it into a 9.
        stars = InRange("BestStars of stage " + std::to_string(stage), stars, 0, 9, 0);
    }
    for (std::size_t i = 0; i < data.MyItemCnt.size(); ++i) {
        data.MyItemCnt[i] =
            InRange("MyItem" + std::to_string(i), data.MyItemCnt[i], 0, kBoostersMost, 0);
    }
}

// Booster keys are numbered from 0, so the first is MyItem0. Loading, saving and SaveMyItem share
// this one function and so agree on the key.
std::string BoosterKey(int i) {
    return "MyItem" + std::to_string(i);
}
std::string CoverKey(int i) {
    return "ItemCovers" + std::to_string(i);
}

// One digit per stage; a count outside 0..9 would shift every later stage's digit.
char StarDigit(int stars) {
    // Clamps rather than rejects: 12 gives the digit 9 and -1 gives 0, so the text keeps exactly
    // one character per stage.
    return static_cast<char>('0' + std::clamp(stars, 0, 9));
}

// The best stars of each stage from the digit text; a character that is not a digit counts 0.
std::vector<int> StarsOfDigits(const std::string& digits) {
    std::vector<int> stars;
    stars.reserve(digits.size());
    // Only the first bad character is logged, so a wholly damaged text does not fill the log with
    // one line per stage.
    bool reported = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        char c = digits[i];
        bool digit = c >= '0' && c <= '9';
        if (!digit && !reported) {
            Debug::LogError("BestStartData: character " + std::to_string(i) +
                            " is not a digit; read as 0");
            reported = true;
        }
        // A bad character still takes up its place, or the later stages would move: "3x1" gives 3,
        // 0, 1 and stage 3 keeps its 1.
        stars.push_back(digit ? c - '0' : 0);
    }
    return stars;
}

// The text says that mission stages should not access the save data. Callers only log it and then
// carry on with the operation.
std::string MissionStageError(std::string_view operation) {
    return std::string(operation) + " : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!";
}

}  // namespace

void GameData::LoadData_PlayerPrefs(bool isGoogleSave) {
    // Here the digits are gathered from the stage records, so that the summary agrees with what
    // the store holds per stage. The other branch takes the stored digit text and fills the cache
    // from it.
    if (isGoogleSave) {
        // Without a world table, every opened stage and every stage with best-star digits.
        const auto* table = engine::Port<IWorldTable>::Get();
        // This runs before the fields are loaded below, so CurrentStage and BestStartData still
        // hold their earlier values. With CurrentStage 4 and three digits the larger of 5 and 3 is
        // used, and stages 1 to 5 are read.
        const int count = table != nullptr
                              ? table->WorldStageCount()
                              : std::max(CurrentStage + 1, static_cast<int>(BestStartData.size()));
        std::string digits;
        digits.reserve(static_cast<std::size_t>(std::max(count, 0)));
        for (int stage = 1; stage <= count; ++stage) {
            // A stage without a record still adds a 0, because a digit's position in the text is
            // what names its stage.
            auto record = ReadRecord(stage);
            digits += StarDigit(record ? record->BestStartCnt : 0);
        }
        BestStartData = std::move(digits);
    } else {
        BestStartData = SecurityPlayerPrefs::GetString("BestStartData", "");
        LoadBestStartDigits();
    }

    // Fills the fields as stored, without judging them; the range check follows once everything
    // has been read.
    for (const KeyedField& field : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    // The table keeps its defaults as 64-bit numbers, so 0 stands for false and
                    // anything else for true.
                    this->*member =
                        SecurityPlayerPrefs::GetBool(field.key, field.defaultValue != 0);
                } else if constexpr (std::is_same_v<T, int>) {
                    this->*member = SecurityPlayerPrefs::GetInt(
                        field.key, static_cast<int>(field.defaultValue));
                } else {
                    this->*member = SecurityPlayerPrefs::GetLong(field.key, field.defaultValue);
                }
            },
            field.member);
    }
    DisplayName = SecurityPlayerPrefs::GetString("DisplayName", "");
    // Cleared first because the loop appends; a second load would otherwise put the new counts
    // behind the old ones.
    MyItemCnt.clear();
    for (int i = 0; i < kBoosterCount; ++i) {
        MyItemCnt.push_back(SecurityPlayerPrefs::GetInt(BoosterKey(i), 0));
    }
    for (int i = 0; i < kBoosterCount; ++i) {
        // A cover without a stored value counts as true, unlike the booster counts, which start at
        // 0.
        CashItemCover[static_cast<std::size_t>(i)] =
            SecurityPlayerPrefs::GetBool(CoverKey(i), true);
    }
    // Has to come last, since it covers the texts, the table fields, the cached stars and the
    // booster counts read above.
    CheckLoaded(*this);
}

void GameData::SaveData_PlayerPrefs(bool /*isGoogleLoad*/) {
    // Spreads the digit text over the stage records: "302" gives stage 1 three stars, stage 2 none
    // and stage 3 two.
    std::vector<int> stars = StarsOfDigits(BestStartData);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        int stage = static_cast<int>(i) + 1;
        // Only the best stars come with the restored record; the stage's best score, failure
        // count and totals are not part of it and are kept.
        SSD record = ReadRecord(stage).value_or(SSD{});
        // The digit replaces the stored count whether it is higher or lower, while the cache call
        // on the next line only raises its entry.
        record.BestStartCnt = stars[i];
        // The true keeps BestStartData from being rebuilt and written once per stage inside this
        // loop.
        SetBestStarCount(stage, stars[i], true);
        WriteRecord(stage, record);
    }

    SecurityPlayerPrefs::SetString("BestStartData", BestStartData);
    // Writes with the same keys and types that LoadData_PlayerPrefs reads, because both follow the
    // one table.
    for (const KeyedField& field : kFields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    SecurityPlayerPrefs::SetBool(field.key, this->*member);
                } else if constexpr (std::is_same_v<T, int>) {
                    SecurityPlayerPrefs::SetInt(field.key, this->*member);
                } else {
                    SecurityPlayerPrefs::SetLong(field.key, this->*member);
                }
            },
            field.member);
    }
    // An empty name is not written, so a name already in the store stays there.
    if (!DisplayName.empty()) SecurityPlayerPrefs::SetString("DisplayName", DisplayName);
    for (int i = 0; i < kBoosterCount; ++i) {
        auto index = static_cast<std::size_t>(i);
        // A booster missing from the vector is written as 0, so all kBoosterCount keys are set.
        SecurityPlayerPrefs::SetInt(BoosterKey(i), index < MyItemCnt.size() ? MyItemCnt[index] : 0);
    }
    for (int i = 0; i < kBoosterCount; ++i) {
        SecurityPlayerPrefs::SetBool(CoverKey(i), CashItemCover[static_cast<std::size_t>(i)]);
    }
    // One call after all the values have been set, rather than one after each.
    SecurityPlayerPrefs::Save();
}

void GameData::SaveMyItem(int index) const {
    // The index is checked against the actual size of the vector, which is empty if no counts have
    // been put in yet.
    if (index < 0 || static_cast<std::size_t>(index) >= MyItemCnt.size()) {
        Debug::LogError("SaveMyItem: no booster " + std::to_string(index));
        return;
    }
    SecurityPlayerPrefs::SetInt(BoosterKey(index), MyItemCnt[static_cast<std::size_t>(index)]);
    SecurityPlayerPrefs::Save();
}

void GameData::LoadBestStartDigits() {
    // Digit i belongs to stage i + 1, since stages are numbered from 1 and the text from 0.
    std::vector<int> stars = StarsOfDigits(BestStartData);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // The true stops SetBestStarCount after the cache update. Otherwise it would rebuild
        // BestStartData from a cache that is only partly filled. Entries already in the cache are
        // raised but not lowered.
        SetBestStarCount(static_cast<int>(i) + 1, stars[i], true);
    }
}

SSD GameData::SSD_GetData(int stage) const {
    // The stage number is only reported; the read still takes place. Stage 10000 itself is not
    // reported.
    if (stage > kMissionStageStart) Debug::LogError(MissionStageError("GetData"));
    // A missing record comes back as a default SSD, so a caller that must tell the two apart uses
    // SSD_Load.
    return ReadRecord(stage).value_or(SSD{});
}

std::optional<SSD> GameData::SSD_Load(int stage) const {
    if (stage > kMissionStageStart) Debug::LogError(MissionStageError("Load"));
    return ReadRecord(stage);
}

void GameData::SSD_Save(int stage, const SSD& sd) const {
    if (stage > kMissionStageStart) Debug::LogError(MissionStageError("Save"));
    WriteRecord(stage, sd);
}

int GameData::SSD_TotalPlayCnt_Plus(int stage) const {
    // Reads the whole record, raises one counter and writes everything back, so the other members
    // are kept. A stage without a record starts from a default SSD. The two counters below work
    // the same way.
    SSD record = SSD_GetData(stage);
    ++record.TotalPlayCnt;
    SSD_Save(stage, record);
    return record.TotalPlayCnt;
}

int GameData::SSD_TotalClearCnt_Plus(int stage) const {
    SSD record = SSD_GetData(stage);
    ++record.TotalClearCnt;
    SSD_Save(stage, record);
    return record.TotalClearCnt;
}

int GameData::SSD_TotalFailCnt_Plus(int stage) const {
    SSD record = SSD_GetData(stage);
    ++record.TotalFailCnt;
    SSD_Save(stage, record);
    return record.TotalFailCnt;
}

int GameData::GetBestStarCount(int stage) {
    // The cache is filled on demand: the first request for a stage reads its record, later ones do
    // not. A count written through SSD_Save alone therefore does not reach a stage that is already
    // cached.
    auto it = BestStars.find(stage);
    if (it == BestStars.end()) {
        it = BestStars.emplace(stage, SSD_GetData(stage).BestStartCnt).first;
    }
    return it->second;
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
    auto it = BestStars.find(stage);
    if (it == BestStars.end()) {
        BestStars.emplace(stage, starCount);
    } else if (it->second < starCount) {
        // A cached best is only raised, so replaying a stage with fewer stars leaves it as it was.
        it->second = starCount;
    }
    // Loading and restoring stop here, because BestStartData is their source and must not be
    // rebuilt while it is being read.
    if (isGoogleLoad) return;

    const auto* stages = engine::Port<IStageProgress>::Get();
    // Goes one stage past the furthest open one. Without a stage provider, CurrentStage stands in
    // for it.
    const int last = (stages != nullptr ? stages->FurthestOpenStage() : CurrentStage) + 1;
    std::string digits;
    // Stages not cached yet are read from their records on the way. With stage 2 as the furthest
    // open one, last is 3, and counts of 3, 2 and 0 give "320".
    for (int s = 1; s <= last; ++s) digits += StarDigit(GetBestStarCount(s));
    BestStartData = std::move(digits);
    // Only the digit text is written here; the stage's own record is left to the caller.
    SecurityPlayerPrefs::SetString("BestStartData", BestStartData);
}

bool GameData::GetHasCharacter(int idx) {
    // Reads the store again on every call and replaces the field, so the answer follows the stored
    // value rather than an earlier one in memory.
    CharacterInventory = SecurityPlayerPrefs::GetLong("CharacterInventory", 0);
    // Only the low five bits of the index count, so 33 tests the same bit as 1. With an inventory
    // of 5, bits 0 and 2 are set and character 2 is owned.
    return ((CharacterInventory >> (idx & 31)) & 1) != 0;
}

void GameData::SetHasCharacter(int idx, bool value) {
    // Only characters 0 to 7 can be owned; clearing also drops every bit above bit 7.
    std::int64_t mask = (std::int64_t{1} << (idx & 31)) & 0xFF;
    if (value) {
        // Starts from the value in memory, so the inventory must have been loaded before, or the
        // write below replaces the stored ownership. An index from 8 to 31 gives an empty mask and
        // sets nothing.
        CharacterInventory |= mask;
    } else {
        // Clearing character 2 from an inventory of 7 works with 0xFB and leaves 3.
        CharacterInventory &= ~mask & 0xFF;
    }
    SecurityPlayerPrefs::SetLong("CharacterInventory", CharacterInventory);
}

bool GameData::_isReadyInterstitial() const {
    const auto* table = engine::Port<IWorldTable>::Get();
    const auto* adverts = engine::Port<IInterstitialSource>::Get();
    // A missing provider gives false, as does play started from the editor. The advert source is
    // asked last, only when the other conditions hold.
    return table != nullptr && adverts != nullptr && !table->IsPlayFromEditor() &&
           adverts->IsInterstitialReady();
}

std::string GameData::RecordKey(int stage) const {
    // The prefix decides where the stage records are found. If sd_key changes, records stored
    // under the old one are no longer reached.
    return sd_key + std::to_string(stage);
}

std::optional<SSD> GameData::ReadRecord(int stage) const {
    // An empty result lets callers choose what a missing record means: a default SSD, a 0 digit or
    // nothing at all.
    return DataManager::LoadFromPlayerPrefs<SSD>(RecordKey(stage));
}

void GameData::WriteRecord(int stage, const SSD& sd) const {
    DataManager::SaveToPlayerPrefs(RecordKey(stage), sd);
}

namespace {

// Visits every member of the whole-record JSON in declaration order.
template <class Data, class Visitor>
void VisitMembers(Data& d, Visitor&& v) {
    // The names here are the JSON keys and differ from some store keys: NowMissionLevel is
    // nowmissionlevel in kFields. A new plain field that should reach both places needs a row in
    // each list. Data may be const, so the same list serves writing and reading.
    v("BestStars", d.BestStars);
    v("BestStartData", d.BestStartData);
    v("MyGold", d.MyGold);
    v("MyStar", d.MyStar);
    v("_StarRewardIndex", d._StarRewardIndex);
    v("MyRewardStar", d.MyRewardStar);
    v("MyItemCnt", d.MyItemCnt);
    v("MyTXPoint", d.MyTXPoint);
    v("CurrentPart", d.CurrentPart);
    v("CurrentStage", d.CurrentStage);
    v("NowMissionLevel", d.NowMissionLevel);
    v("GamePlayFirst", d.GamePlayFirst);
    v("LoginChk", d.LoginChk);
    v("DisplayName", d.DisplayName);
    v("AdsFreeChk", d.AdsFreeChk);
    v("AdsFreeDisplayCnt", d.AdsFreeDisplayCnt);
    v("FreeRewardnowindex", d.FreeRewardnowindex);
    v("RateRecodeChk", d.RateRecodeChk);
    v("RateRecodeIndex", d.RateRecodeIndex);
    v("sharechk", d.sharechk);
    v("BeforeSuperSale", d.BeforeSuperSale);
    v("AcvStageIndex", d.AcvStageIndex);
    v("AcvStarIndex", d.AcvStarIndex);
    v("AcvComboIndex", d.AcvComboIndex);
    v("AcvScoreIndex", d.AcvScoreIndex);
    v("AcvWinningStreaksIndex", d.AcvWinningStreaksIndex);
    v("AcvWinIndex", d.AcvWinIndex);
    v("MyBestScore", d.MyBestScore);
    v("MyBestConsecutiveVictories", d.MyBestConsecutiveVictories);
    v("isPVPTutorialCompleted", d.isPVPTutorialCompleted);
    v("isPVPCharacterUpdated", d.isPVPCharacterUpdated);
    v("EquipCharacterIndex", d.EquipCharacterIndex);
    v("CharacterInventory", d.CharacterInventory);
    v("WinCount", d.WinCount);
    v("PVPPlayCount", d.PVPPlayCount);
    v("PVPStemina", d.PVPStemina);
    v("Bg_Snd", d.Bg_Snd);
    v("Effect_Snd", d.Effect_Snd);
    v("Notification", d.Notification);
    v("Packageitem1buychk", d.Packageitem1buychk);
    v("Packageitem2buychk", d.Packageitem2buychk);
    v("Packageitem3buychk", d.Packageitem3buychk);
    v("Packageitem4buychk", d.Packageitem4buychk);
    v("Packageitem5buychk", d.Packageitem5buychk);
    v("Packageitem6buychk", d.Packageitem6buychk);
    v("Packageitem7buychk", d.Packageitem7buychk);
    v("Packageitem8buychk", d.Packageitem8buychk);
    v("HotTimeDay", d.HotTimeDay);
    v("HotTimeHour1", d.HotTimeHour1);
    v("HotTimeHour2", d.HotTimeHour2);
    v("HotTimeHour3", d.HotTimeHour3);
    v("DailyDayCheck", d.DailyDayCheck);
    v("DailyDay", d.DailyDay);
    v("CashItemCover", d.CashItemCover);
    v("RetentionCount", d.RetentionCount);
    v("RetentionDay", d.RetentionDay);
    v("RetentionMonth", d.RetentionMonth);
    v("sd_key", d.sd_key);
}

using Json = nlohmann::ordered_json;

void ReadMember(const Json& member, std::map<int, int>& field) {
    if (!member.is_object()) throw JsonReadError(JsonCodec::Describe(member) + " is not an object");
    // Collects into a separate map, so a bad key or value leaves the field as it was, and stages
    // missing from the JSON do not survive from before.
    std::map<int, int> read;
    for (const auto& [key, value] : member.items()) {
        auto stage = NumberText::ParseInt(key);
        // JSON object keys are texts, so each stage number has to be parsed back from the form
        // to_json gave it.
        if (!stage) throw JsonReadError("key \"" + key + "\" is not a stage number");
        JsonCodec::FromJson(value, read[*stage]);
    }
    field = std::move(read);
}

void ReadMember(const Json& member, std::vector<int>& field) {
    // The list may have any length in the JSON; the resize below pads a short one with zeros and
    // cuts a long one.
    JsonCodec::FromJson(member, field);
    // Every reader indexes the three boosters.
    field.resize(GameData::kBoosterCount, 0);
}

// Takes the members that have no overload above; for the star map and the booster list the plain
// functions are preferred over this template.
template <class T>
void ReadMember(const Json& member, T& field) {
    JsonCodec::FromJson(member, field);
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const GameData& data) {
    j = Json::object();
    VisitMembers(data, [&](std::string_view name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::map<int, int>>) {
            Json stars = Json::object();
            // The stage number becomes a text because JSON object keys cannot be numbers.
            for (const auto& [stage, count] : field) stars[std::to_string(stage)] = count;
            j[std::string(name)] = std::move(stars);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!field.empty()) j[std::string(name)] = field;  // empty texts are left out
        } else {
            j[std::string(name)] = JsonCodec::ToJson(field);
        }
    });
}

void from_json(const nlohmann::ordered_json& j, GameData& data) {
    if (!j.is_object()) throw JsonReadError(JsonCodec::Describe(j) + " is not an object");
    // sd_key is among the visited members and may be overwritten by the saved text, so the current
    // prefix is set aside first.
    std::string prefix = data.sd_key;
    VisitMembers(data, [&](std::string_view name, auto& field) {
        auto it = j.find(std::string(name));
        // A member that is absent or null keeps the value it has in data. This includes the texts
        // that to_json left out because they were empty.
        if (it == j.end() || it->is_null()) return;
        try {
            ReadMember(*it, field);
        } catch (JsonReadError& error) {
            // Puts the member's name in front of the error, so that a failure in MyGold is
            // reported with .MyGold as its place.
            error.Prepend("." + std::string(name));
            // Members visited before the failing one have already been replaced by now, and the
            // check at the end is not reached.
            throw;
        }
    });
    // The record key prefix is the program's own, not the saved data's.
    data.sd_key = std::move(prefix);
    // Saved JSON gets the same range and text checks as the preference store, so it cannot bring
    // in a number that loading would have replaced.
    CheckLoaded(data);
}
