#pragma once

class MatchManager;
class MissionManager;
class Stage;

// One turn step. The runner makes a step current with SetStep, which runs its Step_Play at
// once, and calls the current step's Step_Process once per frame.
class BaseStep {
public:
    explicit BaseStep(MatchManager* matchMgr) : MatchMgr(matchMgr) {}
    virtual ~BaseStep() = default;
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;

    // True from an accepted player move until the Mission step; gates the gimmick steps.
    static inline bool isItemStep = false;

    virtual void Step_Init() {}
    virtual void Step_Play() {}
    virtual void Step_Process() {}

    // Without a player move since the last Mission step the gimmicks stay still: hands over
    // to Mission and answers true.
    bool SpecialItmeStep_Before();
    void SpecialItemStep_After();
    // Food pieces resting on their arrival cells leave the board and count for their goal.
    void CheckFood();
    // A ring whose source holds a plain piece of the ring's colour catches it.
    void CheckRing();

protected:
    // The stage's goal keeper; none in logic-only use.
    MissionManager* MissionMgr() const;
    // The stage being played; none before one is loaded.
    const Stage* CSD() const;

    MatchManager* MatchMgr;
};
