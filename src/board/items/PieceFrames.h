#pragma once

#include <string>
#include <vector>

// A piece's sprite-frame animation, kept on the model and read by the view: which frame list
// it shows, at what rate, and since when it plays. Frames follow from the clock, so nothing
// has to step it.
class PieceFrames {
public:
    void SetFrames(const std::vector<std::string>* frames) { frames_ = frames; }
    void SetFrameRate(float rate) { rate_ = rate; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays from the last frame to the first.
    void SetReverse(bool reverse) { reverse_ = reverse; }
    // Moves a play just begun `frames` frames on.
    void Skip(int frames);
    // Rewinds to the first frame and plays from `now`; a non-looping play starts over every
    // `replayEvery` seconds when that is above 0.
    void Play(float now, float replayEvery = 0);
    // Holds the frame shown at `now`.
    void Pause(float now);

    bool playing() const { return playing_; }
    // Playing at `now`, and not yet past the last frame unless it loops.
    bool Running(float now) const;
    // Seconds one play through the frames lasts.
    float Length() const;
    // The frame shown at `now`; null without frames.
    const std::string* Frame(float now) const;

private:
    int IndexAt(float now) const;

    const std::vector<std::string>* frames_ = nullptr;
    float rate_ = 20;
    bool loop_ = false;
    bool reverse_ = false;
    bool playing_ = false;
    float start_ = 0;
    float replayEvery_ = 0;
    int held_ = 0;
};
