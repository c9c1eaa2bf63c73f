// Writes the shipped stage files and tables, and optionally the test stages, through the
// game's own DataManager:
//   stagegen <resources folder> [<test stage folder>]
#include <cstdio>
#include <filesystem>
#include <string>

#include "ContentTables.h"
#include "CurveStages.h"
#include "GimmickStages.h"
#include "StarterStages.h"
#include "TestStages.h"
#include "data/DataManager.h"

namespace {

namespace fs = std::filesystem;

template <class M>
bool Write(const fs::path& root, const std::string& name, const M& record) {
    fs::path file = root / (name + ".txt");
    fs::create_directories(file.parent_path());
    if (!DataManager::SaveToFile(file.string(), record, false)) return false;
    std::printf("%s\n", file.string().c_str());
    return true;
}

bool WriteStages(const fs::path& root, int first, const std::vector<Stage>& stages) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!Write(root, "Data/Stage/" + std::to_string(first + static_cast<int>(i)), stages[i]))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: stagegen <resources folder> [<test stage folder>]\n");
        return 2;
    }
    fs::path resources = argv[1];
    bool ok = WriteStages(resources, 1, StarterStages::All());
    for (const CurveStages::Entry& entry : CurveStages::All()) {
        ok = ok && Write(resources, "Data/Stage/" + std::to_string(entry.number), entry.stage);
        // The clear-rate band to hold the checker's rate against.
        if (ok) std::printf("  clear band %d-%d%%\n", entry.band.low, entry.band.high);
    }
    ok = ok && Write(resources, "Data/Stage/World/WorldData", ContentTables::World()) &&
         Write(resources, "Data/Stage/Item/MysteryData", ContentTables::Mystery()) &&
         Write(resources, "Data/Stage/Item/S_TreeData", ContentTables::Tree());
    if (ok && argc == 3) {
        for (const auto& [number, stage] : TestStages::All()) {
            ok = ok && Write(fs::path(argv[2]), "Data/Stage/" + std::to_string(number), stage);
        }
        ok = ok && WriteStages(fs::path(argv[2]), GimmickStages::FirstNumber, GimmickStages::All());
    }
    return ok ? 0 : 1;
}
