// Writes the shipped stage files and tables, and optionally the test stages, through the
// game's own DataManager; with --bands also the clear-rate band of every shipped stage; with
// --recording the curve stages get the generous limit of the recorded plays instead:
//   stagegen [--recording] [--bands <file>] <resources folder> [<test stage folder>]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContentTables.h"
#include "CurveStages.h"
#include "GimmickStages.h"
#include "StarterStages.h"
#include "TestStages.h"
#include "data/DataManager.h"

namespace {

namespace fs = std::filesystem;

// The name may contain subfolders, which are created first. A path is printed only once its file
// is saved, so the output lists what was really written. A failed save returns false, but a folder
// that cannot be created throws.
template <class M>
bool Write(const fs::path& root, const std::string& name, const M& record) {
    fs::path file = root / (name + ".txt");
    fs::create_directories(file.parent_path());
    if (!DataManager::SaveToFile(file.string(), record, false)) return false;
    std::printf("%s\n", file.string().c_str());
    return true;
}

bool WriteStage(const fs::path& root, int number, const Stage& stage) {
    return Write(root, "Data/Stage/" + std::to_string(number), stage);
}

// Numbers follow the position: with first 9100, the third stage becomes 9102. Stops at the first
// failure and leaves the files already written.
bool WriteStages(const fs::path& root, int first, const std::vector<Stage>& stages) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!WriteStage(root, first + static_cast<int>(i), stages[i])) return false;
    }
    return true;
}

struct BandLine {
    int stage;
    ClearBand band;
};

// One line per stage, `<stage> <low> <high>`, read by the stage checker.
bool WriteBands(const fs::path& file, const std::vector<BandLine>& lines) {
    std::ofstream out(file);
    out << "# Clear-rate band of every shipped stage, in percent of the automatic player's\n"
           "# plays: <stage> <low> <high>. Written by stagegen.\n";
    for (const BandLine& line : lines)
        out << line.stage << ' ' << line.band.low << ' ' << line.band.high << '\n';
    // A stream that failed to open ignores the writes and stays failed, so this one check also
    // covers the opening.
    return static_cast<bool>(out);
}

}  // namespace

// Options are taken off the front in a fixed order, --recording before --bands, leaving one or two
// folders. Returns 2 for wrong usage, 1 when a write fails and 0 otherwise.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto limits = CurveStages::Limits::Recorded;
    if (!args.empty() && args[0] == "--recording") {
        limits = CurveStages::Limits::Recording;
        args.erase(args.begin());
    }
    fs::path bands;
    if (args.size() >= 2 && args[0] == "--bands") {
        bands = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 2) {
        std::fprintf(stderr,
                     "usage: stagegen [--recording] [--bands <file>] <resources folder> "
                     "[<test stage folder>]\n");
        return 2;
    }
    const fs::path resources = args[0];
    std::vector<BandLine> lines;
    const std::vector<Stage> starters = StarterStages::All();
    // Starters count from 1 and the curve stages' FirstNumber is 11, so there is room for ten.
    bool ok = WriteStages(resources, 1, starters);
    for (std::size_t i = 0; i < starters.size(); ++i)
        lines.push_back({static_cast<int>(i) + 1, StarterStages::Band});
    for (const auto& entries : {CurveStages::All(limits), CurveStages::Specials(limits)}) {
        for (const CurveStages::Entry& entry : entries) {
            // After a failure the && skips the remaining writes. The band lines still fill up, but
            // they are used only while ok holds.
            ok = ok && WriteStage(resources, entry.number, entry.stage);
            lines.push_back({entry.number, entry.band});
        }
    }
    ok = ok && Write(resources, "Data/Stage/World/WorldData", ContentTables::World()) &&
         Write(resources, "Data/Stage/Item/MysteryData", ContentTables::Mystery()) &&
         Write(resources, "Data/Stage/Item/S_TreeData", ContentTables::Tree());
    // Written after the shipped stages and tables, so a failed run leaves an existing band file
    // untouched. Test stages get no band.
    if (ok && !bands.empty()) ok = WriteBands(bands, lines);
    if (ok && args.size() == 2) {
        const fs::path tests = args[1];
        // These stages bring their own numbers and share the folder with the gimmick stages, so
        // they must keep clear of 9100 to 9106.
        for (const auto& [number, stage] : TestStages::All()) {
            ok = ok && WriteStage(tests, number, stage);
        }
        ok = ok && WriteStages(tests, GimmickStages::FirstNumber, GimmickStages::All());
    }
    return ok ? 0 : 1;
}
