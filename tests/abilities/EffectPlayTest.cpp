/*
 * Plays board effects through EffectManager and ObjectPool and checks what their objects show:
 * sheet images, sizes, positions, colours and whether a copy is switched off at its end. The timed
 * tests take a copy from the pool, start it, advance the clock with RunFor and look at the object.
 * Some give a copy or its target back early, since pooled objects are reused and a sequence from
 * an earlier use must not touch the next one. Particle sheets are built by hand in Sheet, and the
 * Bezier curves are tested without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AbilityFixture.h"
#include "LogCapture.h"
#include "abilities/effects/Background.h"
#include "abilities/effects/Bezier.h"
#include "abilities/effects/LightningEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "engine/view/LineRenderer.h"
#include "engine/view/ParticleSystem.h"
#include "engine/view/SpriteRenderer.h"

namespace {

using engine::Vector3;

class EffectPlayTest : public AbilityFixture {
protected:
    // A template that has no pool yet counts as zero copies, so a play that never drew on its
    // template fails with the template's name instead of dereferencing null.
    static std::size_t CopiesOf(const PoolTemplate& effect) {
        const ObjectPool::Pool* pool = ObjectPool::Instance->Find(effect.name);
        return pool == nullptr ? 0 : pool->size();
    }
    // A particle copy of `systems` systems on a sheet of 12 images, two per index.
    ParticleManager* Sheet(int systems, bool random) {
        engine::GameObject* go = engine::GameObject::Create("Sheet");
        auto* particles = go->AddComponent<ParticleManager>();
        for (int i = 0; i < systems; ++i) {
            auto* system =
                engine::GameObject::Create("S", go)->AddComponent<engine::ParticleSystem>();
            system->main().playOnAwake = false;
            system->main().loop = false;
            particles->m_ListParticle.push_back(system);
        }
        // An index owns two neighbouring images, so index 5 has 10 and 11, the last pair of the
        // sheet.
        particles->m_ImageTotalCnt = 12;
        particles->m_ImageBundleCnt = 2;
        particles->m_ImageRandom = random;
        particles->m_ImageRandomCnt = 2;
        return particles;
    }
    // Gives two entries per system, the lowest and the highest start image. An equal pair means a
    // fixed image, an unequal one a random choice between them.
    static std::vector<int> Frames(const ParticleManager& p) {
        std::vector<int> frames;
        for (auto* s : p.m_ListParticle) {
            frames.push_back(s->textureSheet().startFrameMin);
            frames.push_back(s->textureSheet().startFrameMax);
        }
        return frames;
    }
};

// Each operation, played, given back and played again in one frame, reuses its one copy.
TEST_F(EffectPlayTest, EveryEffectKindReusesItsCopyWithinOneFrame) {
    EffectManager& e = *effects;
    const Vector3 at{1, -1, 0};
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* piece = target->AddComponent<engine::SpriteRenderer>();
    const float rotations[] = {0, 90};
    struct Case {
        const PoolTemplate* effect;
        std::function<void()> play;
    };
    // Each row ties an operation to the template it must draw its copy from. The lambdas hold the
    // locals above by reference, so the table is only good inside this test.
    const std::vector<Case> cases = {
        {&e.PF_DefaultPiece, [&] { e.BrustEffect(at, ColorType::GREEN, 2); }},
        {&e.PF_NormalEffect, [&] { e.BrustEffect_NormalPiece(at, ColorType::RED); }},
        {&e.PF_BombEffect, [&] { e.BombEffect(at, ColorType::RED); }},
        {&e.PF_BombBigEffect, [&] { e.BombBigEffect(at); }},
        {&e.PF_SpiralEffect, [&] { e.SpiralEffect(at); }},
        {&e.PF_DonutEffect, [&] { e.DonutEffect(at); }},
        {&e.PF_TimeBombEffect2, [&] { e.TimeBombEffect(at, ColorType::PURPLE); }},
        {&e.PF_CashItemEffect, [&] { e.CashItemEffect(at); }},
        {&e.PF_SmokeEffect, [&] { e.SmokeEffect(at); }},
        {&e.PF_RainBowX2Effect, [&] { e.RainbowX2Effect(at); }},
        {&e.PF_RainBowPieceEffect, [&] { e.RainbowPieceEffect(at); }},
        {&e.PF_WaferEffect, [&] { e.WaferEffect(at, 1); }},
        {&e.PF_WaferEffect2, [&] { e.WaferEffect2(at, 1); }},
        {&e.PF_BreadEffect, [&] { e.BreadEffect(at, 2); }},
        {&e.PF_BreadEffect2, [&] { e.BreadEffect2(at, 0); }},
        {&e.PF_LollyCageEffect, [&] { e.LollyCageEffect(at, 1); }},
        {&e.PF_LollyCageEffect2, [&] { e.LollyCageEffect2(at, 1); }},
        {&e.PF_IceCageEffect, [&] { e.IceCageEffect(at, 1); }},
        {&e.PF_IceCreamEffect, [&] { e.IceCreamEffect(at, 0); }},
        {&e.PF_CakeEffect, [&] { e.CakeEffect(at, 3); }},
        {&e.PF_CrackerEffect, [&] { e.CrackerEffect(at, 2); }},
        {&e.PF_BottleEffect, [&] { e.BottleEffect(at, 0); }},
        {&e.PF_BottleEffect2, [&] { e.BottleEffect2(at, 0); }},
        {&e.PF_BottleEffect3, [&] { e.BottleEffect3(at, 0); }},
        {&e.PF_SteleHideEffect, [&] { e.SteleHideEffect(at, 0); }},
        {&e.PF_JamEffect, [&] { e.JamEffect(at, false); }},
        {&e.PF_EnemyJamEffect, [&] { e.JamEffect(at, true); }},
        {&e.PF_MagicColorEffect, [&] { e.MagicColorEffect(at); }},
        {&e.PF_S_TreeEffect, [&] { e.S_TreeEffect(at); }},
        {&e.PF_OrvaneTreeEffect, [&] { e.OrvaneTreeEffect(at); }},
        {&e.PF_BigShotEffect, [&] { e.BigShotEffect(at); }},
        {&e.PF_ItemChangeEffect, [&] { e.ItemChangeEffect(at); }},
        {&e.PF_BonusItemChangeEffect, [&] { e.BonusItemChangeEffect(at); }},
        {&e.PF_BigBrustEffect, [&] { e.BigBrustEffect(at); }},
        {&e.PF_LineCloseEffect,
         [&] {
             // The pointer and count pass just the first of the two angles.
             e.LineCloseEffect(at, {rotations, 1});
         }},
        {&e.PF_ButterflyEffect, [&] { e.ButterflyEffect(holder, ColorType::BLUE); }},
        {&e.PF_BottleShine, [&] { e.BottleShine(at, ColorType::YELLOW); }},
        {&e.PF_ChameleonEffect, [&] { e.ChameleonEffect(at); }},
        {&e.PF_SignEffect, [&] { e.SignEffect(*piece, 0.5f, 0.5f); }},
        {&e.PF_LightningEffect, [&] { e.GetLightningEffect(); }},
        {&e.PF_LightningEffect_Variation, [&] { e.GetLightningEffect_variation(); }},
        {&e.PF_RainbowEffect, [&] { e.GetRainbowEffect(); }},
        {&e.PF_RainbowConvertEffect, [&] { e.GetRainbowConvertEffect(); }},
        {&e.PF_RainbowAbsorbeEffect, [&] { e.GetRainbowAbsorbeEffect(); }},
        {&e.PF_LineEffect, [&] { e.GetLineEffect()->LineXEffect(at, ColorType::RED); }},
    };
    for (const Case& c : cases) {
        c.play();
        // The count is compared with itself after the second play rather than with one, as a pool
        // may already hold more copies than this play needed.
        const std::size_t copies = CopiesOf(*c.effect);
        ASSERT_GE(copies, 1u) << c.effect->name;
        // The plays return nothing to this loop, so the copies are given back by template. No
        // frame passes before the next play, so reuse must not depend on a later update.
        ObjectPool::Instance->Restore_Obj(*c.effect);
        c.play();
        EXPECT_EQ(CopiesOf(*c.effect), copies) << c.effect->name;
    }
    // The sparkle of every burst and swap comes from the twenty made when the scene starts.
    e.SwitchEffect(at);
    EXPECT_EQ(CopiesOf(e.PF_DefaultEffect),
              static_cast<std::size_t>(EffectManager::kDefaultEffectCopies));
}

TEST_F(EffectPlayTest, ImageChoiceStaysInsideTheSheet) {
    ParticleManager* fixed = Sheet(3, false);
    fixed->Play({}, 1);
    // Index 1 starts at image 1 * 2 = 2, and each further system takes the next image: 2, 3, 4.
    // The third system thus reaches beyond the pair owned by index 1.
    EXPECT_EQ(Frames(*fixed), (std::vector<int>{2, 2, 3, 3, 4, 4}));

    ParticleManager* random = Sheet(1, true);
    random->Play({}, 5);
    // The range starts at 5 * 2 = 10 and spans m_ImageRandomCnt images, so it ends at 10 + 2 - 1 =
    // 11.
    EXPECT_EQ(Frames(*random), (std::vector<int>{10, 11}));
    {
        test_support::LogCapture log;
        random->Play({}, 6);
        // The logged text says that a range beyond the number of effect images was given. Index 6
        // would start at 12, and both ends are pulled back to 11.
        EXPECT_TRUE(log.Contains("이펙트 이미지의 갯수를 벗어난 범위가 입력됨."));
    }
    EXPECT_EQ(Frames(*random), (std::vector<int>{11, 11}));
    // A piece of colour None plays index -1: the first image, never one before it.
    random->Play({}, -1);
    EXPECT_EQ(Frames(*random), (std::vector<int>{0, 0}));
    // Index 6 owns images 12 and 13 of a sheet of 12: one past the last is admitted, more is
    // an error; either way the frames stay on the sheet.
    ParticleManager* beyond = Sheet(3, false);
    {
        test_support::LogCapture log;
        beyond->Play({}, 6);
        EXPECT_TRUE(log.Contains("이펙트 index보다 이미지가 적다!"));
    }
    // The three systems would start at 12, 13 and 14; each is held at 11, the last image.
    EXPECT_EQ(Frames(*beyond), (std::vector<int>{11, 11, 11, 11, 11, 11}));
}

TEST_F(EffectPlayTest, FactorScalesOnePlayAndTheLongestSystemSetsTheReturn) {
    auto* particles =
        ObjectPool::Instance->GetObject<ParticleManager>(effects->PF_DefaultPiece, nullptr);
    engine::ParticleSystem& system = *particles->m_ListParticle.front();
    // Read before the play, these are the template's own values that Restore has to bring back.
    const float size = system.main().startSizeMultiplier, angle = system.shape().angle;
    particles->Play({}, 0, -2, 2);
    EXPECT_FLOAT_EQ(system.main().startSizeMultiplier, 2 * size);
    EXPECT_FLOAT_EQ(system.shape().angle, 2 * angle);
    // The scaling must be undone here, because the same copy serves the next play, which may ask
    // for no factor.
    particles->Restore();
    EXPECT_FLOAT_EQ(system.main().startSizeMultiplier, size);
    EXPECT_FLOAT_EQ(system.shape().angle, angle);

    ParticleManager* two = Sheet(2, false);
    two->m_ListParticle[0]->main().duration = 1;
    two->m_ListParticle[0]->main().startLifetime = engine::ParticleRange::Constant(0.5f);
    two->m_ListParticle[1]->main().duration = 0.8f;
    two->m_ListParticle[1]->main().startLifetime = engine::ParticleRange::Constant(1);
    two->Play({}, 0);
    // Duration and lifetime are added per system and the larger sum wins: 1 + 0.5 = 1.5 against
    // 0.8 + 1 = 1.8. The system with the longer duration is not the one that decides.
    EXPECT_FLOAT_EQ(two->DestroyItem, 1.8f);
}

// A beam copy given back and taken again is left alone by the sequence of its earlier use.
TEST_F(EffectPlayTest, RetakenLineEffectIsNotSwitchedOffByItsOldSequence) {
    LineEffect* first = effects->GetLineEffect();
    first->LineXEffect({0, 0, 0}, ColorType::RED);
    RunFor(0.3f);
    // Given back by hand 0.3 s into a sequence that would run for 1 s.
    first->Restore();
    LineEffect* again = effects->GetLineEffect();
    // The test means something only if the pool hands out the very same copy, so anything else
    // stops it here.
    ASSERT_EQ(again, first);
    again->LineXEffect({0, 0, 0}, ColorType::BLUE);
    // This is 1.2 s after the first start but only 0.9 s after the second, so the beam must still
    // be showing.
    RunFor(0.9f);  // past the end of the first use's sequence
    EXPECT_TRUE(again->LineX->gameObject().activeSelf());
    EXPECT_GT(again->LineX->transform().localScale().x, 0.0f);
    EXPECT_GT(again->LineX->color().a, 0.0f);
    // The sprite has to be that of the second play's colour, not one left from the red play.
    EXPECT_EQ(again->LineX->spriteName(), "fx_beam_4");
}

TEST_F(EffectPlayTest, LineBeamRunsItsSequence) {
    LineEffect* line = effects->GetLineEffect();
    line->LineXEffect({1, 2, 0}, ColorType::RED);
    // The depth is set as soon as the play starts, before any time has run: a z of 0 becomes -1.5.
    EXPECT_FLOAT_EQ(line->transform().localPosition().z, -1.5f);
    RunFor(0.45f);
    EXPECT_NEAR(line->LineX->transform().localScale().x, 1.5f, 0.05f);
    RunFor(0.3f);
    // At 0.75 s the shot has finished its way and is switched off, while the beam is still fading.
    EXPECT_NEAR(line->LineShot1->transform().localPosition().x, -7, 1e-3f);
    EXPECT_FALSE(line->LineShot1->gameObject().activeSelf());
    EXPECT_LT(line->LineX->color().a, 1.0f);
    RunFor(0.3f);
    EXPECT_FALSE(line->gameObject().activeSelf()) << "back in the pool after 1 s";
}

const PoolTemplate& PieceTemplate() {
    // The builder adds nothing, so a copy is a bare object. Both uses below share this one
    // template and with it one pool.
    static const PoolTemplate piece{"TestPiece", [](engine::GameObject&) {}};
    return piece;
}

// A bolt whose target went back to the pool leaves it alone: the copy may serve another use.
TEST_F(EffectPlayTest, LightningLeavesATargetThatWentBackToThePool) {
    engine::GameObject* source = engine::GameObject::Create("Source");
    engine::GameObject* target = ObjectPool::Instance->GetObject(PieceTemplate(), nullptr);
    target->transform().SetPosition({2, 0, 0});
    LightningEffect* bolt = effects->GetLightningEffect();
    bolt->SetInfo(*source, *target, 2, 0.5f, 0.5f);
    RunFor(0.2f);
    ObjectPool::Instance->Restore(target);
    // The bolt has now run 0.7 s, past its 0.5 s, so whatever it does to its target at the end has
    // had its chance.
    RunFor(0.5f);
    EXPECT_FALSE(target->activeSelf()) << "switched on again by the bolt";
    EXPECT_FALSE(bolt->gameObject().activeSelf());

    RainbowConvertEffect* hop = effects->GetRainbowConvertEffect();
    engine::GameObject* next = ObjectPool::Instance->GetObject(PieceTemplate(), nullptr);
    bool arrived = false;
    hop->SetInfo(*source, *next, 0.2f, RainbowConvertEffect::Vibration_End,
                 [&] { arrived = true; });
    // The target goes back before the hop has moved at all, and the following 0.4 s outlast its
    // 0.2 s flight. The hop must still end and switch itself off.
    ObjectPool::Instance->Restore(next);
    RunFor(0.4f);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_FALSE(hop->gameObject().activeSelf());
}

// A bolt struck for a piece colour runs from white-hot to that colour; a later plain play of the
// same copy is back to the template's look.
TEST_F(EffectPlayTest, BoltTakesThePieceColourOfItsStrike) {
    engine::GameObject* source = engine::GameObject::Create("Source");
    engine::GameObject* target = engine::GameObject::Create("Target");
    LightningEffect* bolt = effects->GetLightningEffect();
    auto* line = bolt->gameObject().GetComponentInChildren<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // Taken before the first strike, these are the template's colours that the plain play must
    // return to.
    const engine::Color plainStart = line->startColor(), plainEnd = line->endColor();
    bolt->SetInfo(*source, *target, 1, 0.3f, 0.5f, ColorType::BLUE);
    const engine::Color blue = EffectManager::GetColor(ColorType::BLUE).ToColor();
    EXPECT_EQ(line->endColor(), blue);
    EXPECT_GT(line->startColor().r, blue.r + 0.3f) << "no white core at the source";
    EXPECT_EQ(bolt->m_Point->color(), blue);
    // Half a second outlasts the 0.3 s strike, so the bolt is back in the pool and can be taken
    // again.
    RunFor(0.5f);
    LightningEffect* again = effects->GetLightningEffect();
    ASSERT_EQ(again, bolt);
    // No colour is passed this time, so both ends of the line and the point have to lose the blue
    // of the earlier strike.
    again->SetInfo(*source, *target, 1, 0.3f, 0.5f);
    EXPECT_EQ(line->startColor(), plainStart);
    EXPECT_EQ(line->endColor(), plainEnd);
    EXPECT_EQ(again->m_Point->color(), engine::Color::white());
}

TEST_F(EffectPlayTest, LightningShakesThenPutsItsTargetBack) {
    engine::GameObject* source = engine::GameObject::Create("Source");
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({1.44f, 0, 0});
    LightningEffect* bolt = effects->GetLightningEffect();
    bolt->SetInfo(*source, *target, 1.44f, 1.8f, 0.5f);
    RunFor(1.0f);
    // At 1.0 s of 1.8 s the shake is under way and the target is drawn enlarged.
    EXPECT_TRUE(bolt->vibration);
    EXPECT_GT(target->transform().localScale().x, 1.0f);
    // Now 1.95 s have passed. The target must be back at its own place and scale, or repeated
    // strikes would let a piece drift or grow.
    RunFor(0.95f);
    EXPECT_FLOAT_EQ(target->transform().position().x, 1.44f);
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.0f);
    EXPECT_FALSE(bolt->gameObject().activeSelf());
    // The longer the distance, the fewer the columns.
    for (const auto& [dis, columns] :
         std::vector<std::pair<float, int>>{{1.44f, 4}, {4.32f, 2}, {6, 1}})
        EXPECT_EQ(LightningEffect::ColumnsFor(dis), columns) << dis;
}

TEST_F(EffectPlayTest, BackgroundPicksThePvpPictureEachTimeItIsShown) {
    engine::GameObject* object = engine::GameObject::Create("Background");
    // The object stays off while the component gets its picture list and host, so both are there
    // when it is first shown.
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* background = object->AddComponent<Background>();
    background->m_ListBG = {"bg_match", "bg_pvp"};
    background->m_Host = &host;
    object->SetActive(true);
    EXPECT_EQ(sprite->spriteName(), "bg_match");
    host.pvp = true;
    // Changing the host's flag alone is not what this checks; the picture is chosen again when the
    // object is switched off and on.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(sprite->spriteName(), "bg_pvp");
}

// At t = 0.5 the quadratic weights are 1/4, 1/2, 1/4, so y = 2 / 2 = 1. The cubic ones are 1/8,
// 3/8, 3/8, 1/8, so x = 3/8 + 6/8 + 3/8 = 1.5 and y = 3/8 + 3/8 = 0.75.
TEST(BezierTest, CurvesThroughTheirPoints) {
    const engine::Vector2 q =
        Bezier::Bezier2(engine::Vector2{0, 0}, engine::Vector2{1, 2}, engine::Vector2{2, 0}, 0.5f);
    EXPECT_FLOAT_EQ(q.x, 1);
    EXPECT_FLOAT_EQ(q.y, 1);
    const Vector3 c = Bezier::Bezier3(Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{2, 1, 0},
                                      Vector3{3, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(c.x, 1.5f);
    EXPECT_FLOAT_EQ(c.y, 0.75f);
    // The two middle arguments are offsets from the start and from the end, not points. The
    // control points lie at x = 0 + 1 = 1 and 3 - 1 = 2, which gives 1.5 halfway; read as points
    // they would give 0.375.
    Bezier curve({0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {3, 0, 0});
    EXPECT_FLOAT_EQ(curve.GetPointAtTime(0).x, 0);
    EXPECT_FLOAT_EQ(curve.GetPointAtTime(0.5f).x, 1.5f);
    EXPECT_FLOAT_EQ(curve.GetPointAtTime(1).x, 3);
}

}  // namespace
