#pragma once

// The world map's stage progress: what the application root asks of it is kept here.
class StageItemManager {
public:
    static StageItemManager& Instance();

    int CurrentStage = 0;
    int TotalnowStage = 0;
    int nowplaystage = 0;
    bool nextplaychk = false;

    // Takes the furthest opened stage from the save data.
    void Init();
};
