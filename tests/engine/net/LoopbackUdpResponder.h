/*
 * Gives network tests a real UDP peer, served by one background thread. The constructor binds the
 * socket and learns the port before it starts the thread, so port() is usable as soon as the
 * object exists. The handler runs on that thread, so data it shares with a test needs its own
 * synchronisation.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <vector>

// A UDP server on 127.0.0.1 (port chosen by the system) that answers each datagram with
// what the handler returns; std::nullopt sends nothing back.
class LoopbackUdpResponder {
public:
    using Handler =
        std::function<std::optional<std::vector<std::uint8_t>>(std::span<const std::uint8_t>)>;

    explicit LoopbackUdpResponder(Handler handler) : handler_(std::move(handler)) {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        // Port 0 let the system choose, so the number has to be read back; it arrives in network
        // byte order.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackUdpResponder() {
        // The order matters: the thread must have ended before the descriptor is closed, or it
        // could poll a closed or reused one.
        stop_ = true;
        thread_.join();
        close(fd_);
    }

    LoopbackUdpResponder(const LoopbackUdpResponder&) = delete;
    LoopbackUdpResponder& operator=(const LoopbackUdpResponder&) = delete;

    std::uint16_t port() const { return port_; }
    int received() const { return received_; }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 10 ms limit lets an idle thread notice the stop flag, which bounds the wait in
            // the destructor.
            if (poll(&p, 1, 10) <= 0) continue;
            std::uint8_t buffer[2048];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t got =
                recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (got < 0) continue;
            // Counted before the handler runs, so datagrams left unanswered are included.
            ++received_;
            auto answer = handler_(std::span<const std::uint8_t>(buffer, std::size_t(got)));
            if (answer) {
                sendto(fd_, answer->data(), answer->size(), 0, reinterpret_cast<sockaddr*>(&from),
                       len);
            }
        }
    }

    Handler handler_;
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> received_{0};
    std::thread thread_;
};
