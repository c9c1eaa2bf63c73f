#include "RecordedPlays.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// stage -> the moves of its clearing plays, fewest first.
using Records = std::map<int, std::vector<int>>;

// Lines `<stage> <moves> ...` of the clearing plays, `#` comments; a bad line is reported
// and skipped.
Records Read() {
    Records records;
    std::ifstream in(STAGEGEN_RECORDED_PLAYS);
    if (!in) std::fprintf(stderr, "stagegen: no recorded plays at %s\n", STAGEGEN_RECORDED_PLAYS);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream text(line.substr(0, line.find('#')));
        int stage = 0;
        if (!(text >> stage)) continue;
        std::vector<int> moves;
        for (int m = 0; text >> m;) moves.push_back(m);
        const bool sorted = std::is_sorted(moves.begin(), moves.end());
        if (!text.eof() || !sorted || static_cast<int>(moves.size()) > RecordedPlays::Plays ||
            (!moves.empty() && (moves.front() < 1 || moves.back() > RecordedPlays::Limit))) {
            std::fprintf(stderr, "%s:%d: not '<stage> <moves>...' in rising order: %s\n",
                         STAGEGEN_RECORDED_PLAYS, number, line.c_str());
            continue;
        }
        records[stage] = std::move(moves);
    }
    return records;
}

}  // namespace

int RecordedPlays::MovesFor(int stage, int share) {
    static const Records records = Read();
    const auto it = records.find(stage);
    if (it == records.end()) return Limit;
    // The k-th fewest, k being `share` percent of the plays rounded up.
    const std::size_t k = static_cast<std::size_t>(std::max(1, (Plays * share + 99) / 100));
    return k <= it->second.size() ? it->second[k - 1] : Limit;
}
