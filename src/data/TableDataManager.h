#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Singleton.h"
#include "data/tables/TableRows.h"

// The content tables and the 11-language text table, read from the '|' text resources
// "Table/...", with the current text language. The scene's one instance lives for the
// whole run.
class TableDataManager : public Singleton<TableDataManager> {
public:
    enum class Language { KO, EN, JA, ZH_TW, ZH_CN, HI, AR, RU, DE, PL, FR };

    Language currentLanguage = Language::EN;
    Language changeLanguage = Language::EN;

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GateWay> m_GateWay;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<ShopList> m_ShopList;
    std::vector<DailyReward> m_DailyReward;
    std::vector<FoodTruckinfo> m_Foodtruck;
    std::vector<MissionGold> m_missiongold;
    std::vector<BuyPrice> m_buyprice;
    std::vector<GPGSAchivement> m_achivement;
    std::vector<CpInfo> m_cp;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<Packageitem> m_packageitem;
    std::vector<CharacterData> m_characters;
    std::vector<ADPresentData> m_ADPresents;
    std::vector<FreeBox> m_FreeBoxlist;
    std::vector<StarReward> m_StarRewardlist;

    // Each loader appends the rows of its table; a failing line ends it with a logged error
    // and the rows before it kept. A number out of the range the game can compute with fails
    // its line too, and is logged with the table's name and the line.
    void Load_GateWay();
    void Load_GoldBox();
    void Load_Shop();
    void Load_DailyReward();
    void Load_FoodTruck();
    void Load_MissionGold();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_Cp();
    void Load_FreeCoinReward();
    void Load_PackageItem();
    void Load_Character();
    void Load_ADPresent();
    void Load_FreeBoxReward();
    void Load_StartReward();
    void Load_LocalizingTable();

    // The text of the first row with that index in the current language, else "NULL Data".
    std::string GetLocalizeText(int nIndex) const;
    // Selects the language of that exact code ("ko", "en", "ja", "zh_TW", ...; an unknown code
    // keeps the current one), saves "CurrenLanguage" and has every label re-read its text.
    void LocalTextSetting(std::string_view getlanguagetype);
    // How the labels re-read their texts after a language change (the label localiser).
    void SetLabelRefresher(std::function<void()> refresh);

    static float GetCharacterGradeAmount(std::string_view grade);
    // The first row whose prob_index is above the draw, or nullptr ("Index Not Hit" logged).
    const ADPresentData* GetADPresent(int prob_index) const;

    // The device language codes in Language order.
    static constexpr std::string_view kLanguageCodes[] = {"ko", "en", "ja", "zh_TW", "zh_CN", "hi",
                                                          "ar", "ru", "de", "pl",    "fr"};

private:
    std::function<void()> labelRefresher_;
};
