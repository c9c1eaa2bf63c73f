/*
 * Registers small observers with the static EventManager and reads the order of their calls from a
 * shared journal. The tests cover duplicates, removal by callback, by target and by event, and
 * changes to the list while a notification is running. The last two look at the log instead: what
 * a notification writes there, and that the shared OrvaneLogger writes nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "shell/event/EventManager.h"
#include "shell/event/OrvaneLogger.h"

namespace {

using Zunik::Event::EventEnum;
using Zunik::Event::EventManager;
using Zunik::Event::ObjectArray;
using Zunik::Event::ObjectCallback;

constexpr EventEnum kEvent = EventEnum::ShowGameResultInterstitial;

// Records its calls by name into a shared journal.
struct Observer {
    // Pushed into the journal on each call, so the order of names there is the order of calls.
    std::string name;
    std::vector<std::string>* journal;
    void OnEvent(const ObjectArray&) { journal->push_back(name); }
    void OnOther(const ObjectArray&) { journal->push_back(name + "-other"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The manager is static and its callbacks point at members of this fixture, so they must
        // go before the fixture does. The loop ends at AppOpenADComplete; a value placed after it
        // in the enum would not be cleared.
        for (int e = 0; e <= static_cast<int>(EventEnum::AppOpenADComplete); ++e) {
            EventManager::RemoveObserver(static_cast<EventEnum>(e));
        }
    }

    std::vector<std::string> Fire(EventEnum e = kEvent) {
        // Cleared first, so that each result holds the calls of one notification only.
        journal.clear();
        EventManager::Notify(e);
        return journal;
    }

    std::vector<std::string> journal;
    Observer a{"A", &journal};
    Observer b{"B", &journal};
    Observer c{"C", &journal};
};

using Names = std::vector<std::string>;

TEST_F(EventManagerTest, CallsInRegistrationOrderAndRemovesTheLastOccurrence) {
    EventManager::Register(kEvent, ObjectCallback(&a, &Observer::OnEvent), false);
    EventManager::Register(kEvent, ObjectCallback(&b, &Observer::OnEvent), false);
    // The same callback may be registered twice and is then called twice.
    EventManager::Register(kEvent, ObjectCallback(&a, &Observer::OnEvent), true);
    EXPECT_EQ(Fire(), (Names{"A", "B", "A"}));
    // Of the two equal entries the later one goes: A, B, A becomes A, B and not B, A.
    EventManager::Remove(kEvent, ObjectCallback(&a, &Observer::OnEvent));
    EXPECT_EQ(Fire(), (Names{"A", "B"}));
    // Same target, other method: not equal, so nothing is removed.
    EventManager::Remove(kEvent, ObjectCallback(&b, &Observer::OnOther));
    EXPECT_EQ(Fire(), (Names{"A", "B"}));
    // An event without observers is notified quietly.
    EXPECT_TRUE(Fire(EventEnum::AppOpenADComplete).empty());
}

TEST_F(EventManagerTest, RemovingTheLastCallbackDropsTheEntry) {
    EventManager::Register(kEvent, ObjectCallback(&a, &Observer::OnEvent), false);
    EventManager::Remove(kEvent, ObjectCallback(&a, &Observer::OnEvent));
    EXPECT_FALSE(EventManager::instance().HasEntry(kEvent));
    // The entry is already gone, so this removal and the next have to pass without effect.
    EventManager::RemoveObserver(kEvent);
    EventManager::Remove(kEvent, ObjectCallback(&a, &Observer::OnEvent));
    EXPECT_TRUE(Fire().empty());
}

TEST_F(EventManagerTest, RemoveByTargetKeepsTheOthersInOrder) {
    EventManager::Register(kEvent, ObjectCallback(&a, &Observer::OnEvent), false);
    EventManager::Register(kEvent, ObjectCallback(&b, &Observer::OnEvent), false);
    EventManager::Register(kEvent, ObjectCallback(&c, &Observer::OnEvent), false);
    EventManager::Register(EventEnum::ShowResumeInterstitial,
                           ObjectCallback(&b, &Observer::OnOther), false);
    // Removal by target ignores the method and covers all events: B leaves both lists, and the
    // second list, which held nothing else, loses its entry.
    EventManager::RemoveObserver(&b);
    EXPECT_EQ(Fire(), (Names{"A", "C"}));
    EXPECT_FALSE(EventManager::instance().HasEntry(EventEnum::ShowResumeInterstitial));
}

TEST_F(EventManagerTest, ANotificationCallsTheListAsItWasWhenItStarted) {
    struct Mutator {
        Observer* late;
        Observer* removed;
        void OnEvent(const ObjectArray&) {
            // Runs on every notification, so C is registered once more each time.
            EventManager::Register(kEvent, ObjectCallback(late, &Observer::OnEvent), false);
            EventManager::Remove(kEvent, ObjectCallback(removed, &Observer::OnEvent));
        }
    } mutator{&c, &b};
    EventManager::Register(kEvent, ObjectCallback(&a, &Observer::OnEvent), false);
    EventManager::Register(kEvent, ObjectCallback(&mutator, &Mutator::OnEvent), false);
    EventManager::Register(kEvent, ObjectCallback(&b, &Observer::OnEvent), false);
    // B was removed during the call but still runs; C was added and waits for the next one.
    EXPECT_EQ(Fire(), (Names{"A", "B"}));
    // The second round calls A, the mutator and the C added before. The mutator adds another C,
    // but that one waits in turn, so C appears once.
    EXPECT_EQ(Fire(), (Names{"A", "C"}));
}

TEST_F(EventManagerTest, NotifyLogsTheEventAndItsData) {
    shell_test::LoggedLines log;
    EventManager::Notify(EventEnum::ShowGameResultInterstitial);
    // One value of each kind: the empty argument leaves nothing between its commas, and true is
    // written as True. Without data, as in the call above, no comma follows the event name.
    EventManager::Notify(EventEnum::AppOpenADComplete,
                         {std::int64_t{7}, std::string("x"), Zunik::Event::EventArg{}, true});
    EXPECT_EQ(log.All(), (Names{"Event Notify::ShowGameResultInterstitial",
                                "Event Notify::AppOpenADComplete, 7, x, , True"}));
}

TEST_F(EventManagerTest, TheSharedLoggerWritesNothing) {
    shell_test::LoggedLines log;
    OrvaneLogger::instance().LOG<int>("{0}", {std::int64_t{1}});
    EXPECT_TRUE(log.All().empty());
    // Both ways of reaching the logger must lead to the same object.
    EXPECT_EQ(&OrvaneLogger::instance(), &OrvaneLogger::Instance::value);
}

}  // namespace
