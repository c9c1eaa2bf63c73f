#pragma once

#include "engine/core/Behaviour.h"

// The base of the hub's popups: the answer to the back key, the initialiser the hub runs
// when the popup shows, and the refresh it runs when the popup becomes frontmost again.
class BackClickPop : public engine::Behaviour {
public:
    virtual void BackButtonClick() = 0;
    virtual void Init() {}
    virtual void Refresh() {}
};
