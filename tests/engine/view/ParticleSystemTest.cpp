/*
 * Runs a particle system in a real scene and checks its counts, start values, motion and drawing.
 * The fixture turns continuous emission off and gives particles zero speed and a one-second life,
 * so each test switches on just what it measures. Time moves through Step() at 60 frames a second,
 * while Emit() and SetParticles() change the particles at once, without a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/ParticleSystem.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // A fixed seed makes whatever is drawn from this generator repeat from run to run, so the
        // sampled checks below do not flicker.
        Random::Effects().InitState(7);
        camera_ = GameObject::Create("Main")->AddComponent<Camera>();
        // Half the view height in units: the 1280-pixel screen shows 12.8 units, 100 pixels each.
        camera_->SetOrthographicSize(6.4f);
        camera_->SetBackgroundColor({0, 0, 0, 1});
        system_ = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
        system_->emission().rateOverTime = 0;
        system_->main().startLifetime = ParticleRange::Constant(1);
        system_->main().startSpeed = ParticleRange::Constant(0);
    }

    Camera* camera_ = nullptr;
    ParticleSystem* system_ = nullptr;
};

TEST_F(ParticleSystemTest, RateFillsTheDurationAndStoppedParticlesRunOut) {
    system_->emission().rateOverTime = 60;
    system_->main().duration = 1;
    system_->main().loop = false;
    Step(30);
    EXPECT_EQ(system_->particleCount(), 30u);
    Step(30);
    EXPECT_FALSE(system_->isEmitting());
    // Emission has ended, but the system counts as playing until its last particle dies.
    EXPECT_TRUE(system_->isPlaying());
    // Each lives one second: the last one born at the end of the pass goes a second later.
    Step(59);
    EXPECT_EQ(system_->particleCount(), 1u);
    Step(1);
    EXPECT_EQ(system_->particleCount(), 0u);
    EXPECT_FALSE(system_->isPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimesInEveryPass) {
    system_->main().duration = 1;
    system_->main().startLifetime = ParticleRange::Constant(10);
    system_->emission().bursts = {{0, 10}, {0.5f, 5}};
    Step();
    EXPECT_EQ(system_->particleCount(), 10u);
    Step(29);
    EXPECT_EQ(system_->particleCount(), 15u);
    // Frame 60 starts the second pass, so the burst at time 0 fires again: 15 + 10 = 25. The
    // ten-second lifetime keeps earlier particles in the count.
    Step(30);  // a new pass at 1 s
    EXPECT_EQ(system_->particleCount(), 25u);
    system_->Stop();
    Step(60);
    EXPECT_EQ(system_->particleCount(), 25u);
    system_->main().maxParticles = 26;
    // Only one place is left under the limit of 26, so four of the five are dropped.
    system_->Emit(5);
    EXPECT_EQ(system_->particleCount(), 26u);
}

TEST_F(ParticleSystemTest, StartValuesFollowTheModules) {
    ParticleMain& main = system_->main();
    main.startSize = ParticleRange::Between(0.01f, 0.02f);
    main.startSizeMultiplier = 3;
    main.startSpeed = ParticleRange::Constant(4);
    main.duration = 2;
    main.startColor = ParticleColor::Over({{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}});
    system_->shape().angle = 30;
    system_->textureSheet() = {"white", 2, 2, 1, 3};
    system_->Emit(200);
    for (const Particle& p : system_->particles()) {
        // The multiplier scales both ends of the range: 0.01 x 3 = 0.03 and 0.02 x 3 = 0.06.
        EXPECT_GE(p.startSize, 0.03f);
        EXPECT_LE(p.startSize, 0.06f);
        EXPECT_NEAR(p.velocity.magnitude(), 4, 1e-3f);
        // The angle is measured from straight up, so the cone's 30 degrees reach to either side.
        EXPECT_LE(std::fabs(std::atan2(-p.velocity.x, p.velocity.y)) * Mathf::Rad2Deg, 30.001f);
        EXPECT_GE(p.frame, 1);
        EXPECT_LE(p.frame, 3);
        EXPECT_EQ(p.startColor, (Color{1, 0, 0, 1}));
    }
    // Born halfway through the duration: halfway along the gradient.
    Step(60);
    system_->Clear();
    system_->Emit(1);
    EXPECT_NEAR(system_->particles()[0].startColor.r, 0.5f, 0.01f);

    system_->shape() = {ParticleShape::Kind::Box, 0, {2, 4, 0}};
    // The particle left from the cone may move sideways and would fail the box checks.
    system_->Clear();
    system_->Emit(100);
    for (const Particle& p : system_->particles()) {
        // The box is given by its full size: 2 x 4 reaches 1 and 2 from its centre.
        EXPECT_LE(std::fabs(p.position.x), 1);
        EXPECT_LE(std::fabs(p.position.y), 2);
        EXPECT_FLOAT_EQ(p.velocity.x, 0);
    }
}

TEST_F(ParticleSystemTest, GravityAndWrittenParticlesMove) {
    system_->main().gravityModifier = 1;
    std::vector<Particle> live(3);
    for (int i = 0; i < 3; ++i) {
        live[i].position = {static_cast<float>(i), 0, 0};
        live[i].velocity = {1, 0, 0};
        // The third particle has no life left. It still counts right after SetParticles() and is
        // gone once frames have run.
        live[i].remainingLifetime = i == 2 ? 0 : 5;
    }
    system_->SetParticles(live);
    ASSERT_EQ(system_->particleCount(), 3u);
    Step(60);
    ASSERT_EQ(system_->particleCount(), 2u);
    const Particle& p = system_->particles()[1];
    EXPECT_NEAR(p.position.x, 2, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    // One second of fall is about 9.81 / 2 = 4.9 units; the loose bound leaves room for the error
    // of stepping frame by frame.
    EXPECT_LT(p.position.y, -4.5f);
}

TEST_F(ParticleSystemTest, FiveHundredParticlesDrawInOneBatch) {
    system_->main().startColor = ParticleColor::Solid({1, 0, 0, 1});
    system_->main().startSize = ParticleRange::Constant(0.3f);
    system_->main().startLifetime = ParticleRange::Constant(10);
    system_->textureSheet().sprite = "white";
    system_->shape() = {ParticleShape::Kind::Box, 0, {1, 1, 0}};
    system_->transform().SetPosition({2, 1, 0});
    system_->Emit(500);
    Step();
    EXPECT_EQ(renderSystem().drawCount(), 1);
    const PixelBuffer frame = Frame();
    // Particles fill the unit box around (2, 1): screen (560, 540).
    EXPECT_TRUE(test::ColourNear(frame.At(560, 540), {255, 0, 0, 255}));
    // This is the world origin. The box starts at x = 1.5 and a particle reaches 0.15 further, so
    // the background must show here.
    EXPECT_TRUE(test::ColourNear(frame.At(360, 640), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
