#pragma once

// How many moves the automatic player took to clear each curve stage and special mission: one
// play per seed from FirstSeed on with a generous move limit, the source of every move limit.
// They are read from tools/stagegen/recorded-plays.txt; play them again after changing what a
// stage holds (tools/stagegen/record-plays).
namespace RecordedPlays {

inline constexpr int FirstSeed = 101;
inline constexpr int Plays = 12;
inline constexpr int Limit = 70;

// The fewest moves within which `share` percent of the stage's recorded plays cleared; the
// recording's limit when fewer cleared within it, or when the stage has no record.
int MovesFor(int stage, int share);

}  // namespace RecordedPlays
