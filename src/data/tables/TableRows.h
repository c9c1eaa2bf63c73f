/*
 * Holds one plain record per kind of content table, for a parse function to fill and
 * TableReader::Load to collect in a vector. The records are aggregates, so they can be filled by
 * position and the order of their members matters. Numbers start at zero and strings empty.
 */
#pragma once

#include <array>
#include <string>

#include "data/enums/AchievementType.h"
#include "data/enums/CharacterBuyType.h"
#include "data/enums/ItemType.h"

// Row records of the '|' content tables, fields in column order, derived fields last.

struct GateWay {
    int index = 0;
    int stage = 0;
    int needstar = 0;
    int theme = 0;
};

struct GoldBoxStage {
    int index = 0;
    int stage = 0;  // 1-based stage number
    int gold = 0;
};

struct DailyReward {
    int index = 0;
    int type = 0;
    int reward1 = 0;
    int reward2 = 0;
};

struct ShopList {
    int index = 0;
    int saletype = 0;
    std::string price;
    int gold = 0;
    int salegold = 0;
};

struct FoodTruckinfo {
    int index = 0;
    int grade = 0;
    int openlevel = 0;
    int moveplus = 0;
    int scoreplus = 0;
    int goldplus = 0;
    int bonusplus = 0;
};

// The braces zero all three item entries, which a bare std::array<int, 3> member would not do.
struct MissionGold {
    int index = 0;
    int theme = 0;
    int rewardgold = 0;
    std::array<int, 3> item{};
};

struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;
};

struct GPGSAchivement {
    int index = 0;
    int point = 0;
    AchievementType type{};
    int value = 0;
};

struct CpInfo {
    std::string num;
    int value = 0;
};

struct FreeReward {
    int index = 0;
    int cooltime = 0;  // seconds
    int type = 0;
    int kind = 0;
    int reward = 0;
};

// The price is text, so it must be converted before it can be compared or summed as a number.
struct Packageitem {
    int index = 0;
    int itemcnt = 0;
    int glodcnt = 0;
    std::string price;
};

// TableFields reads integers, enumerations and text only, so the three float amounts need a
// conversion of their own in the parse function.
struct CharacterData {
    int index = 0;
    int name_text_index = 0;  // row of the text table
    std::string offensive_grade;
    std::string defensive_grade;
    std::string subsidiary_grade;
    int require_stage = 0;
    CharacterBuyType buy_type{};
    int buy_price = 0;
    float offensive_amount = 0;
    float defensive_amount = 0;
    float subsidiary_amount = 0;
};

// With prob values 10, 20 and 30, prob_index is 10, 30 and 60, and total_prob is 60. The total is
// static: all rows share it, and clearing a vector of rows does not reset it.
struct ADPresentData {
    // Sum of every row's prob after a complete load.
    static inline int total_prob = 0;
    int index = 0;
    ItemType item_type{};
    std::string decs;
    int prob = 0;
    int prob_index = 0;  // running sum of prob up to this row
};

struct FreeBox {
    int index = 0;
    int type = 0;
    std::string kind;
    int reward = 0;
    int rate1 = 0;
    int rate2 = 0;
    int accumulateRate1 = 0;
    int accumulateRate2 = 0;
};

struct StarReward {
    int index = 0;
    int value = 0;
};

// Being the last column, fr is the field in which TableReader leaves the CR of a line that ends in
// CR LF.
struct LocalizingT {
    int index = 0;
    std::string kor;
    std::string eng;
    std::string ja;
    std::string zh_TW;
    std::string zh_CN;
    std::string hi;
    std::string ar;
    std::string ru;
    std::string de;
    std::string pl;
    std::string fr;
};
