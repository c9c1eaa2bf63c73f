#include "data/TableDataManager.h"

#include "data/Config.h"
#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/tables/TableReader.h"

namespace {

// Loads one table; a failure is logged as the table's own error text.
template <class Row, class Parse>
bool LoadInto(std::string_view resource, std::vector<Row>& rows, Parse parse,
              std::string_view message) {
    TableReader::Failure failure;
    if (TableReader::Load(resource, rows, parse, &failure)) return true;
    Debug::LogError(message);
    return false;
}

const std::string& TextOf(const LocalizingT& row, TableDataManager::Language language) {
    using L = TableDataManager::Language;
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
            return GateWay{f.Int(0), f.Int(1), f.Int(2), f.Int(3)};
        },
        "Load_GateWay");
}

void TableDataManager::Load_GoldBox() {
    LoadInto(
        "Table/2_goldbox", m_GoldBoxStage,
        [](TableFields& f) {
            return GoldBoxStage{f.Int(0), f.Int(1), f.Int(2)};
        },
        "Load_GoldBox");
}

void TableDataManager::Load_Shop() {
    LoadInto(
        "Table/5_store", m_ShopList,
        [](TableFields& f) {
            return ShopList{f.Int(0), f.Int(1), f.Text(2), f.Int(3), f.Int(4)};
        },
        "Load_Shop");
}

void TableDataManager::Load_DailyReward() {
    LoadInto(
        "Table/4_daily_reward", m_DailyReward,
        [](TableFields& f) {
            return DailyReward{f.Int(0), f.Int(1), f.Int(2), f.Int(3)};
        },
        "Load_DailyReward");
}

void TableDataManager::Load_FoodTruck() {
    LoadInto(
        "Table/6_foodcar", m_Foodtruck,
        [](TableFields& f) {
            return FoodTruckinfo{f.Int(0), f.Int(1), f.Int(2), f.Int(3),
                                 f.Int(4), f.Int(5), f.Int(6)};
        },
        "Load_FoodTruck error");
}

void TableDataManager::Load_MissionGold() {
    LoadInto(
        "Table/7_mission", m_missiongold,
        [](TableFields& f) {
            return MissionGold{f.Int(0), f.Int(1), f.Int(2), {f.Int(3), f.Int(4), f.Int(5)}};
        },
        "Load_MissionGold error");
}

void TableDataManager::Load_BuyGold() {
    LoadInto(
        "Table/8_buyprice", m_buyprice,
        [](TableFields& f) {
            return BuyPrice{f.Int(0), f.Text(1), f.Int(2), f.Int(3)};
        },
        "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
    LoadInto(
        "Table/9_gpgs", m_achivement,
        [](TableFields& f) {
            return GPGSAchivement{f.Int(0), f.Int(1), static_cast<AchievementType>(f.Int(2)),
                                  f.Int(3)};
        },
        "Load_Achivement error");
}

void TableDataManager::Load_Cp() {
    LoadInto(
        "Table/10_cp", m_cp,
        [](TableFields& f) {
            return CpInfo{f.Text(0), f.Int(1)};
        },
        "Load_cp error");
}

void TableDataManager::Load_FreeCoinReward() {
    LoadInto(
        "Table/11_freecoin", m_FreeRewardlist,
        [](TableFields& f) {
            return FreeReward{f.Int(0), f.Int(1), f.Int(2), f.Int(3), f.Int(4)};
        },
        "Load_FreeCoinReward error");
}

void TableDataManager::Load_PackageItem() {
    LoadInto(
        "Table/12_specialitem", m_packageitem,
        [](TableFields& f) {
            return Packageitem{f.Int(0), f.Int(1), f.Int(2), f.Text(3)};
        },
        "Load_PackageItem error");
}

void TableDataManager::Load_Character() {
    TableReader::Failure failure;
    bool loaded = TableReader::Load(
        "Table/13_Character", m_characters,
        [](TableFields& f) {
            CharacterData row{f.Int(0),
                              f.Int(1),
                              f.Text(2),
                              f.Text(3),
                              f.Text(4),
                              f.Int(5),
                              static_cast<CharacterBuyType>(f.Int(6)),
                              f.Int(7)};
            row.offensive_amount = GetCharacterGradeAmount(row.offensive_grade);
            row.defensive_amount = GetCharacterGradeAmount(row.defensive_grade);
            row.subsidiary_amount = GetCharacterGradeAmount(row.subsidiary_grade);
            return row;
        },
        &failure);
    if (!loaded) Debug::LogError("Load_Character error : " + failure.message);
}

void TableDataManager::Load_ADPresent() {
    int sum = 0;
    bool loaded = LoadInto(
        "Table/14_adbonus", m_ADPresents,
        [&sum](TableFields& f) {
            ADPresentData row;
            row.index = f.Int(0);
            row.item_type = static_cast<ItemType>(f.Int(1));
            row.decs = f.Text(2);
            row.prob = f.Int(3);
            sum += row.prob;
            row.prob_index = sum;
            return row;
        },
        "Load_ADPresent error");
    if (loaded) ADPresentData::total_prob = sum;
}

void TableDataManager::Load_FreeBoxReward() {
    LoadInto(
        "Table/15_freeBox", m_FreeBoxlist,
        [](TableFields& f) {
            return FreeBox{f.Int(0), f.Int(1), f.Text(2), f.Int(3), f.Int(4), f.Int(5)};
        },
        "Load_FreeBoxReward error");
}

void TableDataManager::Load_StartReward() {
    LoadInto(
        "Table/15_starreward", m_StarRewardlist,
        [](TableFields& f) {
            return StarReward{f.Int(0), f.Int(1)};
        },
        "Load_starReward error");
}

void TableDataManager::Load_LocalizingTable() {
    TableReader::Failure failure;
    bool loaded = TableReader::Load(
        "Table/Text", m_LocalizingData,
        [](TableFields& f) {
            return LocalizingT{f.Int(0),  f.Text(1), f.Text(2), f.Text(3), f.Text(4),  f.Text(5),
                               f.Text(6), f.Text(7), f.Text(8), f.Text(9), f.Text(10), f.Text(11)};
        },
        &failure);
    if (!loaded) {
        Debug::LogError("Error :" + std::to_string(failure.line) + "  Load_LocalizingTable");
    }
}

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
            currentLanguage = static_cast<Language>(i);
            break;
        }
    }
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(currentLanguage));
    if (labelRefresher_) labelRefresher_();
}

void TableDataManager::SetLabelRefresher(std::function<void()> refresh) {
    labelRefresher_ = std::move(refresh);
}

float TableDataManager::GetCharacterGradeAmount(std::string_view grade) {
    if (grade == "S") return Config::character_grade_s;
    if (grade == "A") return Config::character_grade_a;
    if (grade == "B") return Config::character_grade_b;
    if (grade == "C") return Config::character_grade_c;
    if (grade == "D") return Config::character_grade_d;
    return 0;
}

const ADPresentData* TableDataManager::GetADPresent(int prob_index) const {
    for (const ADPresentData& row : m_ADPresents) {
        if (row.prob_index > prob_index) return &row;
    }
    Debug::LogError("Index Not Hit");
    return nullptr;
}
