/*
 * Checks the UDP socket wrapper against a loopback server in the same process: a round trip, a
 * timeout, failures without a connection, and moving. A test connects, sets a receive timeout,
 * sends and then receives; the timeout keeps a lost answer from blocking the run.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LoopbackUdpResponder.h"
#include "engine/net/UdpSocket.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

TEST(UdpSocketTest, SendsAndReceivesThroughALoopbackServer) {
    LoopbackUdpResponder server([](std::span<const std::uint8_t> in) {
        // Answering in reverse order proves that the bytes went through the server and are not the
        // request itself.
        Bytes out(in.rbegin(), in.rend());
        return std::optional<Bytes>(out);
    });
    engine::UdpSocket socket;
    ASSERT_TRUE(socket.Connect("localhost", server.port())) << socket.error();
    ASSERT_TRUE(socket.SetReceiveTimeout(2000ms));
    const Bytes request{1, 2, 3, 4};
    ASSERT_TRUE(socket.Send(request));
    std::array<std::uint8_t, 16> buffer{};
    auto got = socket.Receive(buffer);
    ASSERT_TRUE(got.has_value()) << socket.error();
    EXPECT_EQ(*got, 4u);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 4), (Bytes{4, 3, 2, 1}));
}

TEST(UdpSocketTest, ReceiveGivesUpAfterTheTimeOut) {
    // The server stays silent, so Receive can end only through its 30 ms limit.
    LoopbackUdpResponder server([](auto) { return std::optional<Bytes>(); });
    engine::UdpSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", server.port()));
    ASSERT_TRUE(socket.SetReceiveTimeout(30ms));
    ASSERT_TRUE(socket.Send(Bytes{7}));
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_FALSE(socket.Receive(buffer).has_value());
    EXPECT_EQ(socket.error(), "receive timed out");
}

TEST(UdpSocketTest, FailsCleanlyWithoutAnAddressOrAnOpenSocket) {
    engine::UdpSocket socket;
    // The .invalid domain is reserved and never resolves, so this fails with or without a network.
    EXPECT_FALSE(socket.Connect("no-such-host.invalid", 123));
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_NE(socket.error().find("cannot resolve"), std::string::npos);
    EXPECT_FALSE(socket.Connect("", 123));
    // Both connection attempts failed, so the calls from here on have no socket and must report
    // failure.
    EXPECT_FALSE(socket.Send(Bytes{1}));
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_FALSE(socket.Receive(buffer).has_value());
    EXPECT_FALSE(socket.SetReceiveTimeout(10ms));
}

TEST(UdpSocketTest, MovingHandsTheSocketOver) {
    LoopbackUdpResponder server([](std::span<const std::uint8_t> in) {
        return std::optional<Bytes>(Bytes(in.begin(), in.end()));
    });
    engine::UdpSocket first;
    ASSERT_TRUE(first.Connect("127.0.0.1", server.port()));
    engine::UdpSocket second = std::move(first);
    // Only one object may own the descriptor; the source has to be left closed.
    EXPECT_FALSE(first.IsOpen());
    ASSERT_TRUE(second.SetReceiveTimeout(2000ms));
    ASSERT_TRUE(second.Send(Bytes{9, 9}));
    std::array<std::uint8_t, 4> buffer{};
    // The result is the datagram's length, 2, and not the buffer's size, 4.
    EXPECT_EQ(second.Receive(buffer), std::optional<std::size_t>(2));
}

}  // namespace
