#pragma once

// The reward-points client, which only runs for players whose device language was Korean
// at the first start.
class Tolvex_Manager {
public:
    static Tolvex_Manager& Instance();

    // Once switched off the client stays off; once started, nothing more happens.
    void initialize();
    void DisableTolvex();

    bool isInit = false;
    bool _isDisable = false;
};
