#pragma once

#include "data/GameDataServices.h"

// The world map's stage progress: what the application root asks of it is kept here.
class StageItemManager : public IStageProgress {
public:
    static StageItemManager& Instance();

    int CurrentStage = 0;
    int TotalnowStage = 0;
    int nowplaystage = 0;
    bool nextplaychk = false;

    // Takes the furthest opened stage from the save data.
    void Init();
    int FurthestOpenStage() const override { return CurrentStage; }
};
