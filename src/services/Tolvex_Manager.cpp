/*
 * Starts or switches off the points client held in one shared instance; starting it requests the
 * games-service login.
 */
#include "services/Tolvex_Manager.h"

#include "data/Debug.h"
#include "services/GPGS_Manager.h"

Tolvex_Manager& Tolvex_Manager::Instance() {
    static Tolvex_Manager instance;
    return instance;
}

void Tolvex_Manager::initialize() {
    if (_isDisable) {
        DisableTolvex();
        return;
    }
    if (isInit) return;
    // Set before the login call, so a repeated initialize returns without another login.
    isInit = true;
    // The points platform knows the player by the games-service account.
    GPGS_Manager::Instance().LoginGPGS();
}

void Tolvex_Manager::DisableTolvex() {
    _isDisable = true;
    Debug::Log("[Tolvex] switched off");
}
