/*
 * Plays a clip on enabling, directly or through the delayed call registered as "Play", and does
 * nothing without a manager.
 */
#include "shell/SoundPlayer.h"

#include "shell/SoundManager.h"

SoundPlayer::SoundPlayer() {
    RegisterMethod("Play", [this] { Play(); });
}

void SoundPlayer::OnEnable() {
    if (ignoreAutoEvent) return;
    if (Delay > 0) {
        Invoke("Play", Delay);
    } else {
        Play();
    }
}

void SoundPlayer::Play() {
    if (SoundManager* manager = SoundManager::Find()) manager->PlayEffect(ClipName, false, Volume);
}
