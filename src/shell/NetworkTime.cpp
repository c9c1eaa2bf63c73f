#include "shell/NetworkTime.h"

#include <array>
#include <cstring>

#include "data/Debug.h"
#include "engine/base/Clock.h"
#include "engine/net/UdpSocket.h"

namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

NetworkTime::Settings& current() {
    static NetworkTime::Settings s;
    return s;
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

void NetworkTime::Configure(Settings settings) {
    current() = std::move(settings);
}

const NetworkTime::Settings& NetworkTime::settings() {
    return current();
}

std::uint32_t NetworkTime::SwapEndianness(std::uint64_t x) {
    return static_cast<std::uint32_t>(((x & 0x000000ff) << 24) | ((x & 0x0000ff00) << 8) |
                                      ((x & 0x00ff0000) >> 8) | ((x & 0xff000000) >> 24));
}

engine::DateTime NetworkTime::Get() {
    const Settings& s = current();
    std::array<std::uint8_t, kPacketSize> packet{};
    packet[0] = 0x1B;  // leap indicator 0, version 3, client mode

    engine::UdpSocket socket;
    if (!socket.Connect(s.host, s.port) || !socket.SetReceiveTimeout(s.receiveTimeout) ||
        !socket.Send(packet) || !socket.Receive(packet)) {
        Debug::Log("Zunik_Pelorin not access internet");
        Debug::LogWarning("[NetworkTime] " + socket.error());
        return deviceUtc();
    }
    socket.Close();

    const std::uint64_t seconds = readWord(packet, kTransmitSeconds);
    const std::uint64_t fraction = readWord(packet, kTransmitFraction);
    const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    if (milliseconds == 0) return deviceUtc();

    static const std::int64_t epoch1900 = engine::DateTime{1900, 1, 1}.ToTicks();
    return engine::DateTime::FromTicks(epoch1900 + static_cast<std::int64_t>(milliseconds) *
                                                       engine::DateTime::TicksPerMillisecond);
}
