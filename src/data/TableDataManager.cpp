/*
 * Fills the row vectors through TableReader::Load, handing it a lambda per table that builds one
 * row from numbered columns and names the range a number must fit. Load_Character and
 * Load_LocalizingTable call the reader directly because their log text uses the failure details;
 * the other loaders go through LoadInto. The look-ups scan the vectors from the front, so the
 * order of rows in a table matters. Texts are picked by currentLanguage at each request, so a
 * language change needs no reload, only labels that ask again.
 */
#include "data/TableDataManager.h"

#include "data/Config.h"
#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/tables/TableReader.h"

namespace {

// The ranges of the columns the game computes with: gold goes into the purse, counts and
// stage numbers compare with progress, weights add up to a draw, indices pick rows.
constexpr IntRange kRow{0, 9999};  // row indices, also of the text table
constexpr IntRange kStage{0, 9999};
// Three times the upper bound of kStage, 29,997; change the two together.
constexpr IntRange kStars{0, 3 * 9999};
constexpr IntRange kTheme{0, 999};
constexpr IntRange kGold{0, 100'000'000};
constexpr IntRange kCount{0, 9999};  // pieces, boosters, moves, points
constexpr IntRange kKind{0, 99};     // small type codes
constexpr IntRange kPercent{0, 1000};
// One week, 604,800 seconds.
constexpr IntRange kSeconds{0, 7 * 24 * 3600};
constexpr IntRange kWeight{0, 1'000'000};
constexpr IntRange kThreshold{0, 1'000'000'000};  // achievement goals, scores among them
// The advert-gift draw: every running sum stays below this.
constexpr int kMaxTotalWeight = 1'000'000'000;

// Loads one table; a failure is logged as the table's own error text.
template <class Row, class Parse>
bool LoadInto(std::string_view resource, std::vector<Row>& rows, Parse parse,
              std::string_view message) {
    // The details collected here are not added to the message, which only tells which loader
    // failed.
    TableReader::Failure failure;
    if (TableReader::Load(resource, rows, parse, &failure)) return true;
    Debug::LogError(message);
    return false;
}

// Returns a reference into the row, so it is valid only as long as the row stays where it is.
const std::string& TextOf(const LocalizingT& row, TableDataManager::Language language) {
    using L = TableDataManager::Language;
    // There is no default label, so a compiler that checks enum switches can point out a language
    // added without a case. A number outside the enum, cast to Language, passes the switch and
    // gets the English text.
    switch (language) {
        case L::KO:
            return row.kor;
        case L::EN:
            return row.eng;
        case L::JA:
            return row.ja;
        case L::ZH_TW:
            return row.zh_TW;
        case L::ZH_CN:
            return row.zh_CN;
        case L::HI:
            return row.hi;
        case L::AR:
            return row.ar;
        case L::RU:
            return row.ru;
        case L::DE:
            return row.de;
        case L::PL:
            return row.pl;
        case L::FR:
            return row.fr;
    }
    return row.eng;
}

}  // namespace

void TableDataManager::Load_GateWay() {
    LoadInto(
        "Table/1_gateway", m_GateWay,
        [](TableFields& f) {
            // The braces fill the row by position, so the calls must follow the member order of
            // the row type, while the number in each call selects the column of the table.
            return GateWay{f.Int(0, kRow), f.Int(1, kStage), f.Int(2, kStars), f.Int(3, kTheme)};
        },
        "Load_GateWay");
}

void TableDataManager::Load_GoldBox() {
    LoadInto(
        "Table/2_goldbox", m_GoldBoxStage,
        [](TableFields& f) {
            return GoldBoxStage{f.Int(0, kRow), f.Int(1, kStage), f.Int(2, kGold)};
        },
        "Load_GoldBox");
}

void TableDataManager::Load_Shop() {
    LoadInto(
        "Table/5_store", m_ShopList,
        [](TableFields& f) {
            return ShopList{f.Int(0, kRow), f.Int(1, kKind), f.Text(2), f.Int(3, kGold),
                            f.Int(4, kGold)};
        },
        "Load_Shop");
}

void TableDataManager::Load_DailyReward() {
    LoadInto(
        "Table/4_daily_reward", m_DailyReward,
        [](TableFields& f) {
            return DailyReward{f.Int(0, kRow), f.Int(1, kKind), f.Int(2, kGold), f.Int(3, kGold)};
        },
        "Load_DailyReward");
}

void TableDataManager::Load_FoodTruck() {
    LoadInto(
        "Table/6_foodcar", m_Foodtruck,
        [](TableFields& f) {
            return FoodTruckinfo{f.Int(0, kRow),    f.Int(1, kKind),    f.Int(2, kStage),
                                 f.Int(3, kCount),  f.Int(4, kPercent), f.Int(5, kPercent),
                                 f.Int(6, kPercent)};
        },
        "Load_FoodTruck error");
}

void TableDataManager::Load_MissionGold() {
    LoadInto(
        "Table/7_mission", m_missiongold,
        [](TableFields& f) {
            // The inner braces gather columns 3 to 5 into one nested member.
            return MissionGold{f.Int(0, kRow),
                               f.Int(1, kTheme),
                               f.Int(2, kGold),
                               {f.Int(3, kCount), f.Int(4, kCount), f.Int(5, kCount)}};
        },
        "Load_MissionGold error");
}

void TableDataManager::Load_BuyGold() {
    LoadInto(
        "Table/8_buyprice", m_buyprice,
        [](TableFields& f) {
            return BuyPrice{f.Int(0, kRow), f.Text(1), f.Int(2, kRow), f.Int(3, kGold)};
        },
        "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    LoadInto(
        "Table/9_gpgs", m_achivement,
        [](TableFields& f) {
            return GPGSAchivement{f.Int(0, kRow), f.Int(1, kCount),
                                  f.Enum(2, AchievementType::Stage), f.Int(3, kThreshold)};
        },
        "Load_Achivement error");
}

void TableDataManager::Load_Cp() {
    LoadInto(
        "Table/10_cp", m_cp,
        [](TableFields& f) {
            return CpInfo{f.Text(0), f.Int(1, kGold)};
        },
        "Load_cp error");
}

void TableDataManager::Load_FreeCoinReward() {
    LoadInto(
        "Table/11_freecoin", m_FreeRewardlist,
        [](TableFields& f) {
            return FreeReward{f.Int(0, kRow), f.Int(1, kSeconds), f.Int(2, kKind), f.Int(3, kKind),
                              f.Int(4, kGold)};
        },
        "Load_FreeCoinReward error");
}

void TableDataManager::Load_PackageItem() {
    LoadInto(
        "Table/12_specialitem", m_packageitem,
        [](TableFields& f) {
            return Packageitem{f.Int(0, kRow), f.Int(1, kCount), f.Int(2, kGold), f.Text(3)};
        },
        "Load_PackageItem error");
}

void TableDataManager::Load_Character() {
    TableReader::Failure failure;
    // Calls the reader directly to keep failure.message for the log.
    bool loaded = TableReader::Load(
        "Table/13_Character", m_characters,
        [](TableFields& f) {
            CharacterData row{f.Int(0, kRow),
                              f.Int(1, kRow),
                              f.Text(2),
                              f.Text(3),
                              f.Text(4),
                              f.Int(5, kStage),
                              f.Enum(6, CharacterBuyType::NotDefined),
                              f.Int(7, kGold)};
            // The amounts are not columns of the table; they are worked out from the grade texts
            // just read, so these lines must come after the row is built. A grade that
            // GetCharacterGradeAmount does not know gives 0 and does not fail the line.
            row.offensive_amount = GetCharacterGradeAmount(row.offensive_grade);
            row.defensive_amount = GetCharacterGradeAmount(row.defensive_grade);
            row.subsidiary_amount = GetCharacterGradeAmount(row.subsidiary_grade);
            return row;
        },
        &failure);
    if (!loaded) Debug::LogError("Load_Character error : " + failure.message);
}

void TableDataManager::Load_ADPresent() {
    // Starts at zero on each call and is captured by reference, so it carries the running total
    // from one row to the next.
    int sum = 0;
    bool loaded = LoadInto(
        "Table/14_adbonus", m_ADPresents,
        [&sum](TableFields& f) {
            ADPresentData row;
            row.index = f.Int(0, kRow);
            row.item_type = f.Enum(1, ItemType::None);
            row.decs = f.Text(2);
            row.prob = f.Int(3, kWeight);
            // Tests the limit before adding, so sum never passes it. With sum at 999,500,000 and a
            // weight of 600,000 the right side is 999,400,000, and the row is refused; a total of
            // exactly 1,000,000,000 is still accepted. The early return leaves the refused weight
            // out of sum.
            if (sum > kMaxTotalWeight - row.prob) {
                f.Refuse(
                    3, row.prob,
                    "makes the weights add up to more than " + std::to_string(kMaxTotalWeight));
                return row;
            }
            sum += row.prob;
            // Each row stores the total up to and including itself, which GetADPresent relies on:
            // weights 10, 0 and 30 become 10, 10 and 40.
            row.prob_index = sum;
            return row;
        },
        "Load_ADPresent error");
    // The total is published only after a complete load; a failed one leaves the earlier value in
    // place.
    if (loaded) ADPresentData::total_prob = sum;
}

void TableDataManager::Load_FreeBoxReward() {
    LoadInto(
        "Table/15_freeBox", m_FreeBoxlist,
        [](TableFields& f) {
            return FreeBox{f.Int(0, kRow),  f.Int(1, kKind),   f.Text(2),
                           f.Int(3, kGold), f.Int(4, kWeight), f.Int(5, kWeight)};
        },
        "Load_FreeBoxReward error");
}

void TableDataManager::Load_StartReward() {
    LoadInto(
        "Table/15_starreward", m_StarRewardlist,
        [](TableFields& f) {
            return StarReward{f.Int(0, kRow), f.Int(1, kStars)};
        },
        "Load_starReward error");
}

void TableDataManager::Load_LocalizingTable() {
    TableReader::Failure failure;
    bool loaded = TableReader::Load(
        "Table/Text", m_LocalizingData,
        [](TableFields& f) {
            // Column 0 is the index and columns 1 to 11 are the texts. TextOf reaches them by
            // member name, so this order has to match LocalizingT, not the Language enum.
            return LocalizingT{f.Int(0, kRow), f.Text(1), f.Text(2),  f.Text(3),
                               f.Text(4),      f.Text(5), f.Text(6),  f.Text(7),
                               f.Text(8),      f.Text(9), f.Text(10), f.Text(11)};
        },
        &failure);
    if (!loaded) {
        Debug::LogError("Error :" + std::to_string(failure.line) + "  Load_LocalizingTable");
    }
}

// Scans the rows one by one and returns a copy. A row whose text is empty in the current language
// yields that empty text, with no fall-back to English.
std::string TableDataManager::GetLocalizeText(int nIndex) const {
    for (const LocalizingT& row : m_LocalizingData) {
        if (row.index == nIndex) return TextOf(row, currentLanguage);
    }
    Debug::LogWarning(std::to_string(nIndex) + " : Localizing Data NULL");
    return "NULL Data";
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    for (std::size_t i = 0; i < std::size(kLanguageCodes); ++i) {
        if (kLanguageCodes[i] == getlanguagetype) {
            // The position of the code is the enum value: "zh_TW" stands at 3, which is
            // Language::ZH_TW. The match is exact, so "KO" changes nothing.
            currentLanguage = static_cast<Language>(i);
            break;
        }
    }
    // Runs for an unknown code too, which saves the unchanged language again. The number saved is
    // the enum position, so reordering Language would give stored values another meaning, and
    // respelling the key would leave them unread.
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(currentLanguage));
    // Comes last because labels that fetch their text through GetLocalizeText need currentLanguage
    // already set. Without a refresher the step is skipped.
    if (labelRefresher_) labelRefresher_();
}

// Replaces the earlier refresher; passing an empty function switches the refresh off.
void TableDataManager::SetLabelRefresher(std::function<void()> refresh) {
    labelRefresher_ = std::move(refresh);
}

// Grades match exactly, so "s" or an empty text gives 0 like any other unknown grade.
float TableDataManager::GetCharacterGradeAmount(std::string_view grade) {
    if (grade == "S") return Config::character_grade_s;
    if (grade == "A") return Config::character_grade_a;
    if (grade == "B") return Config::character_grade_b;
    if (grade == "C") return Config::character_grade_c;
    if (grade == "D") return Config::character_grade_d;
    return 0;
}

// The pointer leads into m_ADPresents, so a later load that grows the vector can invalidate it.
const ADPresentData* TableDataManager::GetADPresent(int prob_index) const {
    for (const ADPresentData& row : m_ADPresents) {
        // Strictly above, so a row is hit by as many draws as its weight. With sums 10, 10 and 40,
        // draws 0 to 9 hit the first row and 10 to 39 the third; the second has weight 0 and is
        // never returned. A draw of 40 finds no row.
        if (row.prob_index > prob_index) return &row;
    }
    Debug::LogError("Index Not Hit");
    return nullptr;
}
