/*
 * Checks which object a Port returns as registrations come and go. Register returns a handle whose
 * Reset or destruction withdraws the registration, but only while that registration is the current
 * one. The port is process-wide state, so each test must leave it empty: the last one depends on
 * finding nothing registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "UnregisteredUse.h"
#include "engine/base/Port.h"

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string Hello() const = 0;
};

class NamedGreeter : public Greeter {
public:
    explicit NamedGreeter(std::string name) : name_(std::move(name)) {}
    std::string Hello() const override { return name_; }

private:
    std::string name_;
};

using GreeterPort = engine::Port<Greeter>;

TEST(PortTest, TheLiveRegistrationAnswersUntilItsHandleGoes) {
    // The port hands back the address of this very object, so the greeters are declared before the
    // handles and outlive them.
    NamedGreeter first("first");
    NamedGreeter second("second");
    engine::PortRegistration kept = GreeterPort::Register(first);
    ASSERT_EQ(GreeterPort::Get(), &first);
    {
        // A later owner takes over; its end does not bring the earlier one back.
        engine::PortRegistration later = GreeterPort::Register(second);
        EXPECT_EQ(GreeterPort::Get()->Hello(), "second");
    }
    EXPECT_FALSE(GreeterPort::IsRegistered());

    // The new registration is made before `kept` lets go of its old one. Releasing the old one
    // must not remove the new.
    kept = GreeterPort::Register(second);
    engine::PortRegistration moved = std::move(kept);
    kept.Reset();
    EXPECT_EQ(GreeterPort::Get(), &second) << "a moved-from handle unregisters nothing";
    moved.Reset();
    EXPECT_FALSE(GreeterPort::IsRegistered());
}

TEST(PortTest, ResetAllDropsEveryRegistrationAndLeavesOldHandlesHarmless) {
    NamedGreeter greeter("g");
    engine::PortRegistration stale = GreeterPort::Register(greeter);
    engine::Ports::ResetAll();
    EXPECT_FALSE(GreeterPort::IsRegistered());

    NamedGreeter next("next");
    engine::PortRegistration fresh = GreeterPort::Register(next);
    // This handle dates from before ResetAll. Its slot has been taken by `next` since, and that
    // registration must survive.
    stale.Reset();
    EXPECT_EQ(GreeterPort::Get(), &next);
}

TEST(PortTest, AUseWithoutRegistrationIsAnErrorNamingTheInterface) {
    test_support::LogCapture log;
    // Has to be in place before Get is called, so that it can collect the message of the failed
    // use.
    const test_support::UnregisteredUse unregistered;
    EXPECT_EQ(GreeterPort::Get(), nullptr);
    EXPECT_EQ(unregistered.Messages(),
              std::vector<std::string>{"No (anonymous namespace)::Greeter is registered"});
    EXPECT_EQ(log.Errors(), unregistered.Messages());
}

}  // namespace
