// Parses arbitrary bytes as one Request. Whatever parses must write out at its computed
// size, read back as the same message and write the same bytes again; two copies of the
// bytes must read as the message merged with itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "pvp/schema/Packets.h"

namespace {

using Orvane::Net::Packet::Message;
using Orvane::Net::Packet::Request;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rejected inputs log an error each; the fuzzer runs millions of them.
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Message<Request> parsed = Message<Request>::ParseFrom(std::span(data, size));
    if (!parsed) return 0;

    const std::vector<std::uint8_t> bytes = parsed.ToByteArray();
    Require(static_cast<int>(bytes.size()) == parsed.SerializedSize());

    const Message<Request> again = Message<Request>::ParseFrom(bytes);
    Require(again && again == parsed && again.GetHashCode() == parsed.GetHashCode());
    Require(again.ToByteArray() == bytes);

    std::vector<std::uint8_t> twice = bytes;
    twice.insert(twice.end(), bytes.begin(), bytes.end());
    const Message<Request> merged = Message<Request>::ParseFrom(twice);
    Require(merged && merged == parsed.ToBuilder().MergeFrom(parsed).Build());
    return 0;
}
