#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SSD.h"

// The player's progress and settings in memory. Loaded from and saved to the enciphered
// store under one key per field; the field names are also the member names of the
// whole-record JSON of the cloud save and the server backup.
class GameData {
public:
    static constexpr std::string_view DailyKey = "DAILYDAY";
    static constexpr std::string_view DailyCheckKey = "DAILYCHECKDAY";
    static constexpr int kBoosterCount = 3;

    std::map<int, int> BestStars;  // stage number to best stars, a cache over the stage records
    std::string BestStartData;     // best stars of stages 1, 2, 3 ... one digit each
    int MyGold = 0;
    int MyStar = 0;
    int _StarRewardIndex = 0;
    int MyRewardStar = 0;
    std::vector<int> MyItemCnt;  // hammer, cross bomb, colour thunder
    int MyTXPoint = 0;
    int CurrentPart = 0;
    int CurrentStage = 0;  // index of the furthest opened stage (stage number - 1)
    int NowMissionLevel = 0;
    bool GamePlayFirst = false;
    bool LoginChk = false;
    std::string DisplayName;
    bool AdsFreeChk = false;
    int AdsFreeDisplayCnt = 0;
    int FreeRewardnowindex = 0;
    bool RateRecodeChk = false;
    int RateRecodeIndex = 0;
    bool sharechk = false;
    bool BeforeSuperSale = false;
    int AcvStageIndex = 0;
    int AcvStarIndex = 0;
    int AcvComboIndex = 0;
    int AcvScoreIndex = 0;
    int AcvWinningStreaksIndex = 0;
    int AcvWinIndex = 0;
    int MyBestScore = 0;
    int MyBestConsecutiveVictories = 0;
    bool isPVPTutorialCompleted = false;
    bool isPVPCharacterUpdated = false;
    int EquipCharacterIndex = 0;
    std::int64_t CharacterInventory = 0;  // bit i: PVP character i owned (bits 0 to 7)
    int WinCount = 0;
    int PVPPlayCount = 0;
    int PVPStemina = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    bool Packageitem1buychk = false;
    bool Packageitem2buychk = false;
    bool Packageitem3buychk = false;
    bool Packageitem4buychk = false;
    bool Packageitem5buychk = false;
    bool Packageitem6buychk = false;
    bool Packageitem7buychk = false;
    bool Packageitem8buychk = false;
    int HotTimeDay = 0;
    bool HotTimeHour1 = false;
    bool HotTimeHour2 = false;
    bool HotTimeHour3 = false;
    bool DailyDayCheck = false;
    int DailyDay = 0;
    std::array<bool, kBoosterCount> CashItemCover{};  // booster i still covered on the HUD
    int RetentionCount = 0;
    int RetentionDay = 0;
    int RetentionMonth = 0;
    std::string sd_key = "SSD_";

    // Reloads every keyed field; with isGoogleSave the best-star digits are first rebuilt
    // from the stage records instead of being read.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    // Rewrites the stage records from the best-star digits, writes every keyed field, saves.
    void SaveData_PlayerPrefs(bool isGoogleLoad);
    // Writes booster `index`'s count to the store and saves it at once.
    void SaveMyItem(int index) const;

    SSD SSD_GetData(int stage) const;
    std::optional<SSD> SSD_Load(int stage) const;
    void SSD_Save(int stage, const SSD& sd) const;
    int SSD_TotalPlayCnt_Plus(int stage) const;
    int SSD_TotalClearCnt_Plus(int stage) const;
    int SSD_TotalFailCnt_Plus(int stage) const;

    int GetBestStarCount(int stage);
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    bool GetHasCharacter(int idx);
    void SetHasCharacter(int idx, bool value);

    bool _isReadyInterstitial() const;

    bool operator==(const GameData&) const = default;

private:
    std::optional<SSD> ReadRecord(int stage) const;
    void WriteRecord(int stage, const SSD& sd) const;
    std::string RecordKey(int stage) const;
    void LoadBestStartDigits();
};

void to_json(nlohmann::ordered_json& j, const GameData& data);
void from_json(const nlohmann::ordered_json& j, GameData& data);
