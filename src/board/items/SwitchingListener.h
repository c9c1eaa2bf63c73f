#pragma once

#include <vector>

// Pieces that act once after every accepted move while they live (the time bomb's count).
// The stage runner calls ApplyAll after each accepted move.
class SwitchingListener {
public:
    SwitchingListener();
    virtual ~SwitchingListener();
    SwitchingListener(const SwitchingListener&) = delete;
    SwitchingListener& operator=(const SwitchingListener&) = delete;

    virtual void SwitchingApply() = 0;
    static void ApplyAll();

private:
    static inline std::vector<SwitchingListener*> s_Listeners;
};
