/*
 * Wraps one UDP socket descriptor bound to a single peer. Connect() must succeed before the other
 * operations work; they check IsOpen() and report failure through fail(), which stores the message
 * and returns false. The object owns the descriptor, with -1 meaning none, and moving transfers
 * it.
 */
#include "engine/net/UdpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace engine {
namespace {

struct AddrInfoDeleter {
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

std::string systemError(std::string_view what) {
    // Reads errno, so it must run before another call can change it.
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

UdpSocket::~UdpSocket() {
    Close();
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(std::move(other.error_)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool UdpSocket::fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool UdpSocket::Connect(std::string_view host, std::uint16_t port) {
    // Reconnecting starts with a new socket, so a receive time-out set earlier has to be set
    // again.
    Close();
    error_.clear();
    if (host.empty()) return fail("empty host name");

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* found = nullptr;
    const std::string name(host);
    const std::string service = std::to_string(port);
    if (int rc = getaddrinfo(name.c_str(), service.c_str(), &hints, &found); rc != 0) {
        return fail("cannot resolve " + name + ": " + gai_strerror(rc));
    }
    std::unique_ptr<addrinfo, AddrInfoDeleter> list(found);
    if (list == nullptr) return fail("no address for " + name);

    fd_ = socket(list->ai_family, list->ai_socktype, list->ai_protocol);
    if (fd_ < 0) return fail(systemError("socket"));
    // For UDP this sends nothing; it fixes the peer, so send needs no address and recv delivers
    // only that peer's datagrams.
    if (connect(fd_, list->ai_addr, list->ai_addrlen) != 0) {
        // The message is built before Close(), which may overwrite errno.
        std::string message = systemError("connect");
        Close();
        return fail(std::move(message));
    }
    return true;
}

bool UdpSocket::SetReceiveTimeout(std::chrono::milliseconds timeout) {
    if (!IsOpen()) return fail("socket not open");
    timeval tv{};
    if (timeout.count() > 0) {
        // Splits the time into seconds and microseconds: 1500 ms gives 1 s and 500000 us. The
        // untouched zero value means no limit.
        tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
        tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    }
    if (setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
        return fail(systemError("setsockopt"));
    }
    return true;
}

bool UdpSocket::Send(std::span<const std::uint8_t> data) {
    if (!IsOpen()) return fail("socket not open");
    ssize_t sent;
    // A call interrupted by a signal before sending is simply repeated.
    do {
        sent = send(fd_, data.data(), data.size(), 0);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0) return fail(systemError("send"));
    if (static_cast<std::size_t>(sent) != data.size()) return fail("datagram cut short");
    return true;
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer) {
    if (!IsOpen()) {
        fail("socket not open");
        return std::nullopt;
    }
    ssize_t got;
    do {
        // A datagram longer than the buffer is cut to the buffer's size and the rest is lost.
        got = recv(fd_, buffer.data(), buffer.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        // An expired time-out is reported as either of these codes, depending on the platform.
        fail(errno == EAGAIN || errno == EWOULDBLOCK ? std::string("receive timed out")
                                                     : systemError("recv"));
        return std::nullopt;
    }
    // Zero is a valid result, an empty datagram, and differs from std::nullopt.
    return static_cast<std::size_t>(got);
}

void UdpSocket::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second Close() do nothing, as the number may by then belong to another
        // descriptor. The stored error is kept.
        fd_ = -1;
    }
}

}  // namespace engine
