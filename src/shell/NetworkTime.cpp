/*
 * Asks a time server for the current UTC time with one UDP packet and turns the reply into engine
 * ticks. The settings sit in one shared object, filled from the environment at first use and
 * replaced by Configure. Get reads them, sends a request and receives the reply into the same
 * buffer. A failed network step or a zero time stamp leads to the device clock, so the caller gets
 * a time either way.
 */
#include "shell/NetworkTime.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "data/Debug.h"
#include "engine/base/Clock.h"
#include "engine/net/UdpSocket.h"

namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

// Built on first use, so the environment is read at that moment; a variable changed later has no
// effect on the settings by itself.
NetworkTime::Settings& current() {
    static NetworkTime::Settings s = NetworkTime::FromEnvironment();
    return s;
}

// The whole text as a number in [min, max]; nothing (logged) otherwise.
std::optional<long long> EnvNumber(const char* name, long long min, long long max) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    const std::string_view text(value);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use, so the end check rejects text with a
    // tail, such as "123abc".
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max) {
        Debug::LogError(std::string("[NetworkTime] ") + name + " is not a number from " +
                        std::to_string(min) + " to " + std::to_string(max) + ": \"" +
                        std::string(text) + "\"; the default stays");
        return std::nullopt;
    }
    return number;
}

std::uint32_t readWord(const std::array<std::uint8_t, kPacketSize>& packet, std::size_t offset) {
    std::uint32_t raw;
    std::memcpy(&raw, packet.data() + offset, sizeof raw);
    // The packet is big-endian; the host is little-endian.
    return NetworkTime::SwapEndianness(raw);
}

engine::DateTime deviceUtc() {
    return engine::DateTime::FromTicks(engine::Clock::UtcNow());
}

}  // namespace

NetworkTime::Settings NetworkTime::FromEnvironment() {
    Settings s;
    if (const char* host = std::getenv("PELORIN_TIME_HOST"); host != nullptr && *host != '\0')
        s.host = host;
    if (auto port = EnvNumber("PELORIN_TIME_PORT", 1, 65535))
        s.port = static_cast<std::uint16_t>(*port);
    if (auto timeout = EnvNumber("PELORIN_TIME_TIMEOUT_MS", 1, 600000))
        s.receiveTimeout = std::chrono::milliseconds(*timeout);
    return s;
}

void NetworkTime::Configure(Settings settings) {
    current() = std::move(settings);
}

const NetworkTime::Settings& NetworkTime::settings() {
    return current();
}

std::uint32_t NetworkTime::SwapEndianness(std::uint64_t x) {
    // Each mask picks one byte and the shift moves it to the mirrored place: 0x11223344 becomes
    // 0x44332211.
    return static_cast<std::uint32_t>(((x & 0x000000ff) << 24) | ((x & 0x0000ff00) << 8) |
                                      ((x & 0x00ff0000) >> 8) | ((x & 0xff000000) >> 24));
}

engine::DateTime NetworkTime::Get() {
    const Settings& s = current();
    std::array<std::uint8_t, kPacketSize> packet{};
    packet[0] = 0x1B;  // leap indicator 0, version 3, client mode

    engine::UdpSocket socket;
    // The steps run left to right and stop at the first failure, so the time-out is set before
    // anything is sent.
    if (!socket.Connect(s.host, s.port) || !socket.SetReceiveTimeout(s.receiveTimeout) ||
        !socket.Send(packet) || !socket.Receive(packet)) {
        Debug::Log("Zunik_Pelorin not access internet");
        Debug::LogWarning("[NetworkTime] " + socket.error());
        return deviceUtc();
    }
    socket.Close();

    const std::uint64_t seconds = readWord(packet, kTransmitSeconds);
    const std::uint64_t fraction = readWord(packet, kTransmitFraction);
    // The fraction counts units of 1/2^32 second, so 0x80000000 gives 500 ms. The 64-bit operands
    // keep the product from overflowing.
    const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    if (milliseconds == 0) return deviceUtc();

    // The server counts from the start of 1900, so that date's ticks are added as the base.
    static const std::int64_t epoch1900 = engine::DateTime{1900, 1, 1}.ToTicks();
    return engine::DateTime::FromTicks(epoch1900 + static_cast<std::int64_t>(milliseconds) *
                                                       engine::DateTime::TicksPerMillisecond);
}
