#pragma once

// Where each popup sits in the popup hub's list, as the screens that open them know it.
struct PopupIndex {
    static constexpr int DailyReward = 0;
    static constexpr int Option = 1;
    static constexpr int Shop = 2;
    // Never pushed: a second result popup whose buttons the truck reward restarts.
    static constexpr int SecondResult = 3;
    static constexpr int GameOver = 4;
    static constexpr int Mission = 6;
    static constexpr int AdFree = 7;
    static constexpr int Rate = 8;
    static constexpr int SpecialGift = 9;
    static constexpr int GateWay = 11;
    static constexpr int GameQuit = 13;
    static constexpr int ShuffleOver = 14;
    static constexpr int ItemBuy = 15;
    static constexpr int StageClear = 16;
    static constexpr int Pause = 17;
    static constexpr int GameResult = 18;
    static constexpr int RewardTruck = 24;
    static constexpr int SpecialMission = 26;
    static constexpr int MissionReward = 27;
    static constexpr int Notice = 33;
    // Indices run from 0 to Count - 1.
    static constexpr int Count = 51;
};
