#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A connected IPv4 UDP socket with host-name lookup and a receive time-out. Every failure
// is reported through the result and the reason kept in error(); nothing throws.
class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;

    // Resolves the host name, takes the first IPv4 address of the answer and connects to it
    // on `port`. A name that cannot be resolved fails at once, without waiting.
    bool Connect(std::string_view host, std::uint16_t port);
    // Zero or a negative time-out waits without limit.
    bool SetReceiveTimeout(std::chrono::milliseconds timeout);
    bool Send(std::span<const std::uint8_t> data);
    // The number of bytes received into `buffer`; std::nullopt on time-out or error.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer);
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

private:
    bool fail(std::string message);

    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
