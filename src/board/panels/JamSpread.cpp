#include "board/panels/JamSpread.h"

#include "board/panels/Panel.h"
#include "shell/SoundManager.h"

void JamSpread(Panel& jam, bool withoutEffect) {
    if (!withoutEffect) {
        if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("jam_grows", false, 1.0f);
    }
    jam.MissionApply();
}
