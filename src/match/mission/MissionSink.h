#pragma once

#include "board/ports/IMissionSink.h"

// Turns the board's reports of destroyed pieces and panels and of accepted moves into the
// goal reports and move counting of MissionManager::Instance.
class MissionSink : public IMissionSink {
public:
    void MissionApply(const Item& item) override;
    void MissionApply(const Panel& panel) override;
    void MoveCount() override;
};
