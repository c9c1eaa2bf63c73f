/*
 * Checks delayed and repeating calls made by name. The fixture puts a Probe on an object and
 * registers two methods that note the frame they ran in, so a delay can be checked as a frame
 * number: at 60 frames a second, 0.5 s falls due in frame 30.
 */
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "Probe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::Time;

class InvokeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        probe_ = GameObject::Create("o")->AddComponent<Probe>();
        probe_->RegisterMethod("Hit", [this] { hits_.push_back(Time::frameCount()); });
        probe_->RegisterMethod("Tick", [this] { ticks_.push_back(Time::frameCount()); });
    }

    Probe* probe_ = nullptr;
    std::vector<int> hits_;
    std::vector<int> ticks_;
};

TEST_F(InvokeTest, InvokeCallsOnceAfterTheDelay) {
    probe_->Invoke("Hit", 0.5f);
    EXPECT_TRUE(probe_->IsInvoking());
    EXPECT_TRUE(probe_->IsInvoking("Hit"));
    EXPECT_FALSE(probe_->IsInvoking("Tick"));
    Steps(60);
    EXPECT_EQ(hits_, std::vector<int>{30});
    EXPECT_FALSE(probe_->IsInvoking());
}

TEST_F(InvokeTest, InvokeRepeatingKeepsItsRateUntilCancelled) {
    probe_->InvokeRepeating("Tick", 0.5f, 0.25f);
    probe_->Invoke("Hit", 1.5f);
    // Ticks fall due at 0.5, 0.75 and 1.0 s, which are frames 30, 45 and 60; the next would be
    // frame 75, after the cancel.
    Steps(70);
    EXPECT_EQ(ticks_, (std::vector<int>{30, 45, 60}));
    probe_->CancelInvoke("Tick");
    EXPECT_FALSE(probe_->IsInvoking("Tick"));
    EXPECT_TRUE(probe_->IsInvoking("Hit"));
    Steps(30);
    EXPECT_EQ(ticks_.size(), 3u);
    EXPECT_EQ(hits_, std::vector<int>{90});
}

TEST_F(InvokeTest, CancelInvokeDropsEveryCall) {
    probe_->Invoke("Hit", 0.1f);
    probe_->InvokeRepeating("Tick", 0.1f, 0.1f);
    probe_->CancelInvoke();
    EXPECT_FALSE(probe_->IsInvoking());
    Steps(30);
    EXPECT_TRUE(hits_.empty());
    EXPECT_TRUE(ticks_.empty());
}

TEST_F(InvokeTest, RepeatingCallMayCancelItself) {
    // Replaces the Tick method registered in SetUp.
    probe_->RegisterMethod("Tick", [this] {
        ticks_.push_back(Time::frameCount());
        if (ticks_.size() == 2) probe_->CancelInvoke("Tick");
    });
    // The second call is due at 0.1 s, frame 6, counted from the request and not from the first
    // call in frame 1.
    probe_->InvokeRepeating("Tick", 0, 0.1f);
    Steps(60);
    EXPECT_EQ(ticks_, (std::vector<int>{1, 6}));
}

TEST_F(InvokeTest, FrozenGameTimeHoldsDelayedCalls) {
    Time::SetTimeScale(0);
    probe_->Invoke("Hit", 0.1f);
    Steps(60);
    EXPECT_TRUE(hits_.empty());
    Time::SetTimeScale(1);
    // Sixty frozen frames add nothing to the delay, so 0.1 s takes six more: 60 + 6 = 66.
    Steps(6);
    EXPECT_EQ(hits_, std::vector<int>{66});
}

TEST_F(InvokeTest, UnregisteredNameIsReportedOnce) {
    probe_->Invoke("Missing", 0.1f);
    probe_->Invoke("Missing", 0.2f);
    // The unknown name is refused at once, and the second request adds no further error line.
    EXPECT_FALSE(probe_->IsInvoking());
    Steps(20);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Missing"), std::string::npos);
}

}  // namespace
