/*
 * Checks that NetworkTime asks a time server over UDP, reads the time from the answer and
 * otherwise returns the device clock. A loopback responder plays the server and a fake clock the
 * device, so no test needs a real network. Configure and Clock::SetSource change global state,
 * which the fixture puts back after each test. The settings tests cover the defaults and the
 * environment variables that override them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../engine/net/LoopbackUdpResponder.h"
#include "../support/ScopedEnv.h"
#include "ShellTestSupport.h"
#include "engine/base/Clock.h"
#include "shell/NetworkTime.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Builds a 48-byte answer with the time stamp at byte 40: four bytes of seconds, then four of
// fraction, highest byte first. A fraction of 0x80000000 puts 0x80 in byte 44 and zeros in the
// next three.
Bytes Answer(std::uint32_t seconds, std::uint32_t fraction) {
    Bytes packet(48, 0);
    packet[0] = 0x1C;
    for (int i = 0; i < 4; ++i) {
        packet[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
        packet[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
    }
    return packet;
}

class NetworkTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Years away from the 2024 time the answers carry, so a fallback cannot be mistaken for a
        // network result.
        device_ = std::make_shared<engine::FakeClock>(engine::DateTime{2020, 6, 15, 8}.ToTicks());
        engine::Clock::SetSource(device_);
    }
    void TearDown() override {
        engine::Clock::SetSource(nullptr);
        NetworkTime::Configure({});
    }

    void UseServer(const LoopbackUdpResponder& server, std::chrono::milliseconds timeout = 2000ms) {
        NetworkTime::Configure({"127.0.0.1", server.port(), timeout});
    }

    engine::DateTime Device() const { return engine::DateTime::FromTicks(device_->UtcNow()); }

    std::shared_ptr<engine::FakeClock> device_;
};

TEST_F(NetworkTimeTest, ReadsTheTransmitTimeOfTheAnswer) {
    Bytes request;
    LoopbackUdpResponder server([&](std::span<const std::uint8_t> in) {
        // The bytes are copied because the checks run after the responder's callback has returned.
        request.assign(in.begin(), in.end());
        // The seconds count from 1 January 1900: 45,290 days of 86,400 s lead to 1 January 2024.
        // The fraction is half of 2^32, hence the 500 ms.
        return std::optional<Bytes>(Answer(3'913'056'000u, 0x80000000u));
    });
    UseServer(server);
    EXPECT_EQ(NetworkTime::Get(), (engine::DateTime{2024, 1, 1, 0, 0, 0, 500}));
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](auto b) { return b == 0; }));
}

TEST_F(NetworkTimeTest, FallsBackToTheDeviceClock) {
    struct Case {
        const char* name;
        std::optional<Bytes> answer;
    };
    // The short answer ends at byte 40, just where the time stamp would begin, and is filled with
    // 0xFF so that zeros cannot explain its rejection.
    const std::vector<Case> cases{
        {"zero time stamp", Answer(0, 0)},
        {"answer shorter than the time stamp", Bytes(40, 0xFF)},
        {"no answer", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackUdpResponder server([&](auto) { return c.answer; });
        // The silent server makes the query wait for the whole time-out, so it is kept short.
        UseServer(server, 50ms);
        shell_test::LoggedLines log;
        EXPECT_EQ(NetworkTime::Get(), Device());
        // The message belongs to a missing answer only; an unusable one falls back without it. A
        // single request per case also shows that nothing is retried.
        EXPECT_EQ(log.Contains("Zunik_Pelorin not access internet"), !c.answer.has_value());
        EXPECT_EQ(server.received(), 1);
    }
}

// Names under .invalid are reserved and never resolve, so the failure comes from the lookup and
// not from a silent server.
TEST_F(NetworkTimeTest, AnUnknownHostFallsBackWithoutWaiting) {
    // A time-out this long would fail the suite if the query waited for it.
    NetworkTime::Configure({"no-such-host.invalid", 123, 600'000ms});
    shell_test::LoggedLines log;
    EXPECT_EQ(NetworkTime::Get(), Device());
    EXPECT_TRUE(log.Contains("Zunik_Pelorin not access internet"));
}

TEST(NetworkTimeSettingsTest, DefaultsAreTheStandardServiceWithAThreeSecondTimeOut) {
    const NetworkTime::Settings s;
    EXPECT_EQ(s.port, 123);
    EXPECT_EQ(s.receiveTimeout, 3000ms);
    EXPECT_FALSE(s.host.empty());
    // Only the low 32 bits count: 0x11223344 comes out reversed and the upper half is dropped.
    EXPECT_EQ(NetworkTime::SwapEndianness(0xAABBCCDD11223344ull), 0x44332211u);
}

using test_support::ScopedEnv;

TEST(NetworkTimeSettingsTest, TheEnvironmentPointsTheQueryAtAnotherServer) {
    const NetworkTime::Settings defaults;
    // A null pointer leaves the variable unset, which is silent; a set but unusable value falls
    // back to the default and is logged. 70000 does not fit a 16-bit port, and "123x" and "1e3"
    // are refused whole and not read up to the first bad character.
    const struct {
        const char* host;
        const char* port;
        const char* timeout;
        std::string wantHost;
        std::uint16_t wantPort;
        std::chrono::milliseconds wantTimeout;
        bool logged;
    } cases[] = {
        {"127.0.0.1", "12345", "250", "127.0.0.1", 12345, 250ms, false},
        {nullptr, nullptr, nullptr, defaults.host, 123, 3000ms, false},
        {"", "0", "-5", defaults.host, 123, 3000ms, true},
        {"time.test", "70000", "1e3", "time.test", 123, 3000ms, true},
        {"time.test", "123x", "", "time.test", 123, 3000ms, true},
    };
    for (const auto& c : cases) {
        ScopedEnv host("PELORIN_TIME_HOST", c.host);
        ScopedEnv port("PELORIN_TIME_PORT", c.port);
        ScopedEnv timeout("PELORIN_TIME_TIMEOUT_MS", c.timeout);
        shell_test::LoggedLines log;
        const NetworkTime::Settings s = NetworkTime::FromEnvironment();
        EXPECT_EQ(s.host, c.wantHost);
        EXPECT_EQ(s.port, c.wantPort) << (c.port ? c.port : "unset");
        EXPECT_EQ(s.receiveTimeout, c.wantTimeout) << (c.timeout ? c.timeout : "unset");
        EXPECT_EQ(log.Contains("[NetworkTime]"), c.logged);
    }
}

TEST_F(NetworkTimeTest, TheEnvironmentChosenServerIsAsked) {
    LoopbackUdpResponder server([](std::span<const std::uint8_t>) {
        return std::optional<Bytes>(Answer(3'913'056'000u, 0));
    });
    // The responder's port is known only at run time, so it goes through the environment as text,
    // covering the path from variable to query.
    const std::string port = std::to_string(server.port());
    ScopedEnv host("PELORIN_TIME_HOST", "127.0.0.1");
    ScopedEnv portVariable("PELORIN_TIME_PORT", port.c_str());
    NetworkTime::Configure(NetworkTime::FromEnvironment());
    EXPECT_EQ(NetworkTime::Get(), (engine::DateTime{2024, 1, 1}));
}

}  // namespace
