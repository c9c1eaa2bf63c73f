#pragma once

#include <string_view>

// Analytics event names; the enumerator's name is the name sent.
enum class FB_EVENT_NAME {
    NONE = 0,
    AD = 1,
    STAGE = 2,
    STAGE_LEVEL = 3,
    PURCHASE = 4,
    PLAY_TIME = 5,
    STAGE_10_CLEAR = 6,
    PVP = 7,
    STAGE_15_CLEAR = 8,
    retention_d3 = 9,
};

// Analytics parameter names; the enumerator's name is the name sent.
enum class FB_EVENT_PARAM_NAME {
    NONE = 0,
    location = 1,
    behavior = 2,
    move = 3,
    score = 4,
    star = 5,
    useitem = 6,
    user = 7,
    newuser = 8,
    sale = 9,
    not_sale = 10,
    playnewbie = 11,
    playuser = 12,
};

std::string_view NameOf(FB_EVENT_NAME name);
std::string_view NameOf(FB_EVENT_PARAM_NAME name);
