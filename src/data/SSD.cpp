/*
 * Resets, copies and range-checks the record of one stage.
 */
#include "data/SSD.h"

#include <utility>

// The three Total counters are left as they are.
void SSD::Init() {
    BestScore = 0;
    BestStartCnt = 0;
    FailCount = 0;
}

void SSD::Copy(const SSD& s) {
    *this = s;
}

// Returns a message for the first field out of range, or nothing if the record is valid. Both
// limits are allowed values: 1000000000 passes, 1000000001 does not.
std::optional<std::string> JsonFields<SSD>::Check(const SSD& record) {
    const std::pair<const char*, int> counts[] = {
        {"BestScore", record.BestScore},       {"FailCount", record.FailCount},
        {"TotalPlayCnt", record.TotalPlayCnt}, {"TotalClearCnt", record.TotalClearCnt},
        {"TotalFailCnt", record.TotalFailCnt},
    };
    for (const auto& [name, value] : counts) {
        if (value < 0 || value > kMaxCount) {
            return std::string(name) + " = " + std::to_string(value) + " is out of range 0.." +
                   std::to_string(kMaxCount);
        }
    }
    if (record.BestStartCnt < 0 || record.BestStartCnt > 3) {
        return "BestStartCnt = " + std::to_string(record.BestStartCnt) + " is out of range 0..3";
    }
    return std::nullopt;
}
