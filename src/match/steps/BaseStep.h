#pragma once

class MatchManager;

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

protected:
    MatchManager* MatchMgr;
};
