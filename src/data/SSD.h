#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/json/JsonFields.h"

// The saved record of one stage, kept in the enciphered store as JSON under "SSD_" + stage.
class SSD {
public:
    int BestScore = 0;
    int BestStartCnt = 0;  // best stars, 0 to 3
    int FailCount = 0;     // failures since the last clear
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    void Init();
    void Copy(const SSD& s);

    bool operator==(const SSD&) const = default;
};

template <>
struct JsonFields<SSD> {
    static constexpr auto list = std::make_tuple(
        JsonField{"BestScore", &SSD::BestScore}, JsonField{"BestStartCnt", &SSD::BestStartCnt},
        JsonField{"FailCount", &SSD::FailCount}, JsonField{"TotalPlayCnt", &SSD::TotalPlayCnt},
        JsonField{"TotalClearCnt", &SSD::TotalClearCnt},
        JsonField{"TotalFailCnt", &SSD::TotalFailCnt});

    // Counts the game steps up stay well below the end of an int; stars are 0 to 3.
    static constexpr int kMaxCount = 1'000'000'000;
    static std::optional<std::string> Check(const SSD& record);
};
