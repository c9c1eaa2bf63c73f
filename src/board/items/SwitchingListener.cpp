/*
 * Keeps a list of the living listeners, joined on construction and left on destruction, and runs
 * through a snapshot of it on ApplyAll.
 */
#include "board/items/SwitchingListener.h"

#include <algorithm>

SwitchingListener::SwitchingListener() {
    s_Listeners.push_back(this);
}

SwitchingListener::~SwitchingListener() {
    std::erase(s_Listeners, this);
}

void SwitchingListener::ApplyAll() {
    // A listener may make or end pieces while it acts.
    const std::vector<SwitchingListener*> listeners = s_Listeners;
    for (SwitchingListener* listener : listeners) {
        // A listener destroyed earlier in this pass would be a dangling pointer in the snapshot,
        // so it is looked up before the call.
        if (std::find(s_Listeners.begin(), s_Listeners.end(), listener) != s_Listeners.end())
            listener->SwitchingApply();
    }
}
