/*
 * Checks the small behaviours that time animations, tweens, followers and particles. Tests attach
 * a component to a bare object, set its fields, run whole frames at 60 a second and look at the
 * result. Sequences hand out a routine instead of running it themselves, so the fixture's host
 * object starts it. Where a component does its work on being enabled, its object is kept inactive
 * until the fields are set. The particle tests add a shared fixture with one hand-placed particle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/TweenPosition.h"
#include "engine/view/ParticleSystem.h"
#include "shell/sequence/CharacterIdle.h"
#include "shell/sequence/DeactiveAtFinish.h"
#include "shell/sequence/EnhancedAnimationSequences.h"
#include "shell/sequence/Follow.h"
#include "shell/sequence/ParticleMove.h"
#include "shell/sequence/PlayOnEnable.h"
#include "shell/sequence/Rotate.h"
#include "shell/sequence/SimpleAnimationSequence.h"
#include "shell/sequence/UITweenerResetter.h"
#include "shell/ui/particleAttractorLinear.h"

namespace {

// Runs routines for the test, the way a popup runs a sequence's routine.
class Host : public engine::Behaviour {};

class SequenceBehavioursTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }

    // Adding a half before the cast rounds to the nearest frame, so float error cannot lose one:
    // 0.25 s gives 15 frames and 10.1 s gives 606. Meant for positive times only.
    static int FramesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

    Host* host = nullptr;
};

TEST_F(SequenceBehavioursTest, ASimpleSequenceSwitchesItsTargetsInTurnThenItself) {
    engine::GameObject* sequenceObject = engine::GameObject::Create("Sequence");
    auto* sequence = sequenceObject->AddComponent<SimpleAnimationSequence>();
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    engine::GameObject* c = engine::GameObject::Create("C");
    a->SetActive(false);
    // Each entry is a delay, the state to set and the object. A starts off and B on, so both
    // switches show.
    sequence->Animations = {{0, true, a}, {0, false, b}, {0.5f, true, c}};
    int done = 0;
    sequenceObject->SetActive(false);

    // The host runs the routine because the sequence's own object is inactive at this point. The
    // two steps without a delay take effect within this call, before any frame has run.
    host->StartCoroutine(sequence->RunAnimation([&] { ++done; }));
    EXPECT_TRUE(sequenceObject->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(sequence->length, 3);
    EXPECT_EQ(sequence->count, 3);

    Frames(FramesFor(0.5f) + 1);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_TRUE(sequenceObject->activeSelf());
    // The sequence outlasts its last step by up to half a second, then switches itself off and
    // reports once.
    Frames(FramesFor(0.5f) + 1);
    EXPECT_FALSE(sequenceObject->activeSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(SequenceBehavioursTest, AnEnhancedSequenceRaisesItsStepsAndKeepsItsFirstLength) {
    auto* sequence =
        engine::GameObject::Create("Sequence")->AddComponent<EnhancedAnimationSequences>();
    std::vector<std::string> raised;
    EnhancedAnimationSequences::SequenceEvent first;
    first.StartDelay = 0.5f;
    first.Duration = 1.0f;
    first.Argument.arg_string = "first";
    first.Action.push_back([&](const CustomEventArg& arg) { raised.push_back(arg.arg_string); });
    EnhancedAnimationSequences::SequenceEvent silent;
    silent.Duration = 0.25f;
    sequence->Animations = {first, silent};

    // Both delays and durations count: 0.5 + 1.0 + 0 + 0.25 = 1.75.
    EXPECT_FLOAT_EQ(sequence->GetAllDelay(), 1.75f);
    sequence->Animations.push_back(first);
    // The first result is kept. Counting the added step would give 3.25, so steps added after the
    // first call do not change the length.
    EXPECT_FLOAT_EQ(sequence->GetAllDelay(), 1.75f);
    sequence->Animations.pop_back();

    bool finished = false;
    host->StartCoroutine(sequence->RunAnimation([&] { finished = true; }));
    // Nothing may be raised after 28 frames, and the step is due by frame 31, which brackets its
    // delay of 30 frames.
    Frames(FramesFor(0.5f) - 2);
    EXPECT_TRUE(raised.empty());
    Frames(3);
    EXPECT_EQ(raised, std::vector<std::string>{"first"});
    // This makes 91 frames of the 105 that 1.75 s take, so the silent step's quarter second is
    // still running.
    Frames(FramesFor(1.0f));
    EXPECT_FALSE(finished);
    Frames(FramesFor(0.25f) + 1);
    EXPECT_TRUE(finished);

    // The run flag starts a run of its own in the next frame.
    raised.clear();
    sequence->run = true;
    Frames(FramesFor(0.5f) + 3);
    // The flag is cleared by the component when it starts the run, so setting it once gives one
    // run and not one per frame.
    EXPECT_FALSE(sequence->run);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(SequenceBehavioursTest, TheResetterReplaysItsTweenersAndPutsThemBackWhenOff) {
    engine::GameObject* object = engine::GameObject::Create("Banner");
    object->transform().SetLocalPosition({1, 2, 0});
    object->SetActive(false);
    auto* move = object->AddComponent<engine::TweenPosition>();
    move->SetFrom({1, 2, 0});
    move->SetTo({11, 2, 0});
    move->SetDuration(0.5f);
    auto* resetter = object->AddComponent<UITweenerResetter>();
    object->SetActive(true);
    // The resetter found the tweener on its own object by the time it was activated; nothing was
    // assigned to the list.
    ASSERT_EQ(resetter->Tweeners.size(), 1u);

    // Longer than the 30 frames of the tween, so it has come to rest at its end.
    Frames(40);
    EXPECT_EQ(object->transform().localPosition().x, 11);
    resetter->Play(true);
    // Half of the duration. Only a value between the ends is required, so the check does not
    // depend on the easing curve.
    Frames(15);
    const float halfway = object->transform().localPosition().x;
    EXPECT_GT(halfway, 1);
    EXPECT_LT(halfway, 11);

    object->SetActive(false);
    EXPECT_EQ(object->transform().localPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(move->tweenFactor(), 0);
}

// A controller with the state names the idle component can ask for, each half a second long, so
// states end quickly in the test.
std::shared_ptr<engine::AnimatorController> IdleController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"Initialize", "Idle", "Eye", "mouth", "ear_move", "face", "weapon"}) {
        engine::AnimatorState state;
        state.name = name;
        state.length = 0.5f;
        controller->states.push_back(state);
    }
    return controller;
}

// Index 5 has no extra moves, so every draw must be "Idle". The animator sits on a child object,
// which the component has to find without help.
TEST_F(SequenceBehavioursTest, AnUnknownEquippedCharacterOnlyEverIdles) {
    SecurityPlayerPrefs::SetInt("EquipCharacterIndex", 5);
    engine::GameObject* character = engine::GameObject::Create("Character");
    engine::GameObject* body = engine::GameObject::Create("Body", character);
    auto* animator = body->AddComponent<engine::Animator>();
    animator->SetController(IdleController());
    auto* idle = character->AddComponent<CharacterIdle>();
    EXPECT_EQ(idle->CharacterIndex, 5);
    EXPECT_EQ(idle->CharacterAnimator, animator);
    EXPECT_TRUE(animator->IsInState("Initialize"));

    // The choice is random where there is one, so it is drawn repeatedly to make a wrong name
    // likely to show.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(idle->GetRandomStateName(), "Idle");
    // Just longer than ten seconds, the longest wait in the rounding cases below.
    Frames(FramesFor(10.1f));
    EXPECT_TRUE(animator->IsInState("Idle"));

    idle->CharacterIndex = 3;
    for (int i = 0; i < 20; ++i) {
        const std::string name = idle->GetRandomStateName();
        EXPECT_TRUE(name == "face" || name == "weapon") << name;
    }
}

TEST_F(SequenceBehavioursTest, IdleWaitsRoundToQuarterSecondsWithTiesToEven) {
    // Multiplying by four shows the ties: 3.125 gives 12.5, which goes to the even 12 and so 3.0,
    // while 3.375 gives 13.5, which goes to 14 and so 3.5. The inputs that tie are exact in
    // binary, so they really are ties.
    const struct {
        float drawn, wait;
    } cases[] = {{3.0f, 3.0f},   {3.1f, 3.0f},    {3.125f, 3.0f}, {3.2f, 3.25f},
                 {3.375f, 3.5f}, {9.875f, 10.0f}, {9.625f, 9.5f}};
    for (const auto& c : cases) EXPECT_EQ(CharacterIdle::IdleWait(c.drawn), c.wait) << c.drawn;
}

TEST_F(SequenceBehavioursTest, AClipThatEndsSwitchesItsObjectOffAfterTheDelay) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 0.5f;
    engine::GameObject* object = engine::GameObject::Create("Burst");
    object->SetActive(false);
    object->AddComponent<engine::Animation>()->SetClip(clip);
    auto* finish = object->AddComponent<DeactiveAtFinish>();
    finish->DeactiveDelay = 0.25f;
    int finished = 0;
    finish->OnFinished.push_back([&] { ++finished; });
    object->SetActive(true);
    // Activating the object adds one event to the clip, placed at its end; that event drives
    // everything below.
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].time, 0.5f);

    Frames(FramesFor(0.5f) + 1);
    EXPECT_EQ(finished, 1);
    // The callback comes when the clip ends, but the object stays on for the further 0.25 s of
    // DeactiveDelay.
    EXPECT_TRUE(object->activeSelf());
    Frames(FramesFor(0.25f) + 1);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(SequenceBehavioursTest, PlayOnEnablePlaysWhileEnabledOnly) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 5;
    engine::GameObject* object = engine::GameObject::Create("Loop");
    auto* animation = object->AddComponent<engine::Animation>();
    // With automatic play off, only PlayOnEnable can start the clip.
    animation->SetPlayAutomatically(false);
    animation->SetClip(clip);
    auto* play = object->AddComponent<PlayOnEnable>();
    play->myAnimation = animation;
    play->SetEnabled(false);
    EXPECT_FALSE(animation->isPlaying());
    play->SetEnabled(true);
    EXPECT_TRUE(animation->isPlaying());
    play->SetEnabled(false);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(SequenceBehavioursTest, FollowersAndSpinnersMoveEveryFrame) {
    engine::GameObject* leader = engine::GameObject::Create("Leader");
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent is moved away from the origin so that copying the leader's local position instead
    // of its world position would show.
    parent->transform().SetPosition({5, 5, 0});
    engine::GameObject* follower = engine::GameObject::Create("Follower", parent);
    follower->AddComponent<Follow>()->FollowObj = leader;
    leader->transform().SetPosition({-3, 7, 0});

    // The axis gives only a direction: a length of 2 turns no faster than 1, a negative one turns
    // backwards, and a zero axis does not turn at all.
    const struct {
        engine::Vector3 axis;
        float speed, turned;
    } spins[] = {{{0, 0, 1}, 90, 90}, {{0, 0, 2}, 90, 90}, {{0, 0, -1}, 45, -45}, {{}, 90, 0}};
    std::vector<engine::GameObject*> spinners;
    for (const auto& spin : spins) {
        engine::GameObject* spinner = engine::GameObject::Create("Spinner");
        auto* rotate = spinner->AddComponent<Rotate>();
        rotate->Axis = spin.axis;
        rotate->Speed = spin.speed;
        spinners.push_back(spinner);
    }
    // Sixty frames are one second, so the angle turned equals the speed in degrees.
    Frames(60);
    EXPECT_NEAR(follower->transform().position().x, -3, 1e-4f);
    EXPECT_NEAR(follower->transform().position().y, 7, 1e-4f);
    for (std::size_t i = 0; i < spinners.size(); ++i)
        EXPECT_NEAR(spinners[i]->transform().localRotation(), spins[i].turned, 1e-3f) << i;
}

class ParticleTest : public SequenceBehavioursTest {
protected:
    void SetUp() override {
        SequenceBehavioursTest::SetUp();
        target = engine::GameObject::Create("Target");
        target->transform().SetPosition({10, 0, 0});
        object = engine::GameObject::Create("Sparks");
        object->SetActive(false);
        system = object->AddComponent<engine::ParticleSystem>();
        // No emission and a very long lifetime keep the hand-placed particle the only one, alive
        // throughout the test.
        system->emission().rateOverTime = 0;
        system->main().startLifetime = engine::ParticleRange::Constant(100);
    }

    void OneParticle(engine::Vector3 velocity) {
        engine::Particle particle;
        particle.velocity = velocity;
        particle.startLifetime = particle.remainingLifetime = 100;
        const engine::Particle particles[] = {particle};
        system->SetParticles(particles);
    }

    engine::GameObject* target = nullptr;
    engine::GameObject* object = nullptr;
    engine::ParticleSystem* system = nullptr;
};

TEST_F(ParticleTest, ParticleMoveStopsParticlesAndPullsThemPartWayToItsTarget) {
    auto* move = object->AddComponent<ParticleMove>();
    move->target = &target->transform();
    move->MoveRate = 0.5f;
    object->SetActive(true);
    OneParticle({3, 0, 0});
    Frames(1);
    ASSERT_EQ(system->particleCount(), 1u);
    // It flew 3 / 60 on its own first, in the particle system's update.
    EXPECT_NEAR(system->particles()[0].position.x, 0.05f + 0.5f * 9.95f, 1e-3f);
    // The velocity must be cleared, or the particle would go on drifting between pulls.
    EXPECT_EQ(system->particles()[0].velocity, engine::Vector3{});
    // Each frame halves the remaining gap, so after 30 more frames it is far below the tolerance.
    Frames(30);
    EXPECT_NEAR(system->particles()[0].position.x, 10, 1e-3f);
}

TEST_F(ParticleTest, TheAttractorPullsBySpeedTimesTheFrameTime) {
    auto* attractor = object->AddComponent<particleAttractorLinear>();
    attractor->target = &target->transform();
    object->SetActive(true);
    Frames(1);
    OneParticle({});
    Frames(1);
    EXPECT_EQ(attractor->numParticlesAlive, 1);
    // One frame covers speed times frame time of the gap: 5 / 60 of 10 units, about 0.83. The
    // speed of 5 is the component's default, as the test sets none.
    EXPECT_NEAR(system->particles()[0].position.x, 10 * 5.0f / 60, 1e-3f);
}

}  // namespace
