// Writes the placeholder sound clips: soundgen <clip list> <output folder>.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "ClipList.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <clip list> <output folder>\n", argv[0]);
        // Wrong usage exits with 2, every later failure with 1.
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list.is_open()) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::string error;
    // The whole list is checked before the folder is created, so a bad line leaves the disk
    // untouched.
    const auto clips = soundgen::ParseClipList(list, error);
    if (!clips) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code made;
    // With an error_code this reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "cannot create %s: %s\n", argv[2], made.message().c_str());
        return 1;
    }
    for (const soundgen::ClipSpec& clip : *clips) {
        const auto samples = soundgen::Synthesize(clip);
        // The ending is appended, so a dot inside a name survives: "door.open" becomes
        // "door.open.wav".
        const std::filesystem::path file = folder / (clip.name + ".wav");
        // The first failure stops the run; clips written before it stay in the folder.
        if (!soundgen::WriteWav(file, samples, soundgen::kSampleRate)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    std::printf("wrote %zu clips to %s\n", clips->size(), folder.c_str());
    return 0;
}
