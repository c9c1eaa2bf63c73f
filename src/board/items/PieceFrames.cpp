/*
 * Works out the frame to show from the clock, the start time and the rate. Play sets the start,
 * Pause freezes the current index, and the queries derive their answers without changing anything.
 */
#include "board/items/PieceFrames.h"

#include <algorithm>
#include <cmath>

void PieceFrames::Play(float now, float replayEvery) {
    playing_ = true;
    start_ = now;
    replayEvery_ = replayEvery;
    held_ = 0;
}

void PieceFrames::Pause(float now) {
    // Read before playing_ is cleared, because IndexAt answers with the old held_ once it is
    // false.
    held_ = IndexAt(now);
    playing_ = false;
}

int PieceFrames::IndexAt(float now) const {
    if (!playing_ || frames_ == nullptr || frames_->empty()) return held_;
    float t = std::max(now - start_, 0.0f);
    if (replayEvery_ > 0) t = std::fmod(t, replayEvery_);
    const int n = static_cast<int>(frames_->size());
    const int index = static_cast<int>(std::floor(t * rate_));
    // With 4 frames at rate 20, 0.25 s gives index 5: a loop shows frame 1, a single play holds 3,
    // and reversed these become 2 and 0.
    const int frame = loop_ ? index % n : std::min(index, n - 1);
    return reverse_ ? n - 1 - frame : frame;
}

void PieceFrames::Skip(int frames) {
    // Moving the start back advances the play: 5 frames at rate 20 shift it by 0.25 s.
    if (rate_ > 0) start_ -= static_cast<float>(frames) / rate_;
}

const std::string* PieceFrames::Frame(float now) const {
    if (frames_ == nullptr || frames_->empty()) return nullptr;
    // A held index can lie past the end of a shorter list set later, hence the clamp.
    const int index = std::clamp(IndexAt(now), 0, static_cast<int>(frames_->size()) - 1);
    return &(*frames_)[static_cast<std::size_t>(index)];
}

bool PieceFrames::Running(float now) const {
    if (!playing_ || frames_ == nullptr || frames_->empty()) return false;
    return loop_ || replayEvery_ > 0 || now - start_ < Length();
}

float PieceFrames::Length() const {
    if (frames_ == nullptr || rate_ <= 0) return 0;
    return static_cast<float>(frames_->size()) / rate_;
}
