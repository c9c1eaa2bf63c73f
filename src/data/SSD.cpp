#include "data/SSD.h"

void SSD::Init() {
    BestScore = 0;
    BestStartCnt = 0;
    FailCount = 0;
}

void SSD::Copy(const SSD& s) {
    *this = s;
}
