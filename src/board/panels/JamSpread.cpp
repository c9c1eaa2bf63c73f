#include "board/panels/JamSpread.h"

#include "board/panels/EnemyJamPanel.h"
#include "board/panels/JamPanel.h"
#include "shell/SoundManager.h"

void JamSpread(Panel& jam, bool withoutEffect) {
    if (!withoutEffect) {
        if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("jam_grows", false, 1.0f);
    }
    jam.MissionApply();
}

void JamPanel::Create(bool withoutEffect) {
    JamSpread(*this, withoutEffect);
}

void EnemyJamPanel::Create(bool withoutEffect) {
    JamSpread(*this, withoutEffect);
}
