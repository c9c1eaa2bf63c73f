/*
 * Times building, encoding and parsing of request packets, using a small combo and a full-board
 * turn-over as samples. Two maker functions return finished messages. The encode and parse
 * benchmarks take a maker as a function pointer and call it once before their timed loop, while
 * the build benchmark runs the maker inside the loop.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "pvp/schema/Packets.h"

namespace {

using namespace Orvane::Net::Packet;

// A combo of a typical move: a dozen burst pieces and one special piece made.
Message<Request> ComboRequest() {
    Builder<ItemMatchInfo> match;
    for (int i = 0; i < 12; ++i) {
        // Piece i goes to column i % 9 of row i / 9, so piece 11 lands at (2, 1) with colour 5.
        match.AddMatchedItemList(Builder<ItemInfo>()
                                     .SetItemType(1)
                                     .SetColorType(i % 6)
                                     .SetPositionX(i % 9)
                                     .SetPositionY(i / 9)
                                     .SetScore(60));
    }
    match.AddMakedItemList(
        Builder<ItemInfo>().SetItemType(3).SetColorType(2).SetPositionX(4).SetPositionY(4));
    // 720 is the twelve matched pieces at 60 points each; keep the two in step.
    match.SetBurstScore(720).SetComboCount(2).SetIsLastCombo(true);
    return Builder<Request>().SetOperatorCode(kComboUpdate).SetItemMatchInfo(match).Build();
}

// An occupation turn-over with a full board.
Message<Request> TurnOverRequest() {
    Builder<BoardInfo> board;
    for (int cell = 0; cell < 81; ++cell) {
        board.AddBoardItemList(Builder<ItemInfo>()
                                   .SetItemType(1)
                                   .SetColorType(cell % 6)
                                   .SetPositionX(cell % 9)
                                   .SetPositionY(cell / 9)
                                   .SetJamType(cell % 3));
    }
    // 27 equals the number of cells given any one jam type, because cell % 3 splits the 81 cells
    // evenly.
    board.SetTurnUseCount(1).SetTotalJamCount(27);
    return Builder<Request>().SetOperatorCode(kTurnOver).SetBoardInfo(board).Build();
}

void BM_BuildCombo(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComboRequest());
}

void BM_Encode(benchmark::State& state, Message<Request> (*make)()) {
    const Message<Request> request = make();
    for (auto _ : state) benchmark::DoNotOptimize(request.ToByteArray());
    // Set after the loop, when the iteration count is final, to report throughput in bytes.
    state.SetBytesProcessed(state.iterations() * request.SerializedSize());
}

void BM_Parse(benchmark::State& state, Message<Request> (*make)()) {
    const std::vector<std::uint8_t> bytes = make().ToByteArray();
    for (auto _ : state) benchmark::DoNotOptimize(Message<Request>::ParseFrom(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(BM_BuildCombo);
BENCHMARK_CAPTURE(BM_Encode, Combo, &ComboRequest);
BENCHMARK_CAPTURE(BM_Encode, TurnOver, &TurnOverRequest);
BENCHMARK_CAPTURE(BM_Parse, Combo, &ComboRequest);
BENCHMARK_CAPTURE(BM_Parse, TurnOver, &TurnOverRequest);

}  // namespace
