#pragma once

#include <string>
#include <vector>

// One clip the sound manager can play, and the sources (audio channels) it may play on.
struct Sound {
    std::string Clip;              // the clip's name, by which it is played
    std::vector<int> List_Source;  // the shared channels, plus any extra one made for it
    int PlayAudio = -1;            // channel of the current play; -1 for none
    float Nowtime = -1;            // game time of the last play request
    int NowFrame = -1;             // frame of the last play request

    // Plays on the first source of List_Source that is not playing (once per frame).
    void Play(bool loop, float volume);
    void BGMStop();
    // The pitch of every source this clip may play on.
    void SetSpeed(float speed);
};
