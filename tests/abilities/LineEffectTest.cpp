/*
 * Checks the shots, beams and big cross of LineEffect by reading the live sprites while the clock
 * is stepped. The two shot tests are tables: each ShotCase is fired on an effect from the manager
 * and handed to ExpectFlights, which is told by a function pointer whether to look at the small or
 * the big shots. Positions are local to the effect, so firing at {1, 2, 0} does not shift the
 * expected values. Each loop lets its effect go, by Restore or by running on, before it takes the
 * next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AbilityFixture.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/ParticleManager.h"
#include "engine/view/ParticleSystem.h"
#include "engine/view/SpriteRenderer.h"

namespace {

using engine::Vector3;
using LineType = LineEffect::LineType;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Positions are local. The angle is in degrees, counterclockwise from up: 90 goes with a flight to
// -x, -90 with one to +x, and 45 with one to the upper left.
struct Flight {
    int shot;  // 1 to 4
    Vector3 from;
    float angle;
    Vector3 to;
};

// `time` is how long ExpectFlights runs before it checks the targets. Only the small-shot test
// passes `bonus` on. An empty flight list means that all four shots must stay off.
struct ShotCase {
    const char* name;
    LineType line;
    bool bonus;
    float time;
    std::vector<Flight> flights;
};

class LineEffectTest : public AbilityFixture {
protected:
    // n runs from 1 to 4, as in Flight::shot; the index is not checked. BigShot has the same
    // signature, so either one can be passed as shotOf.
    static engine::SpriteRenderer* Shot(const LineEffect& e, int n) {
        const std::array<engine::SpriteRenderer*, 4> shots{e.LineShot1, e.LineShot2, e.LineShot3,
                                                           e.LineShot4};
        return shots[static_cast<std::size_t>(n - 1)];
    }
    static engine::SpriteRenderer* BigShot(const LineEffect& e, int n) {
        const std::array<engine::SpriteRenderer*, 4> shots{e.LineShotBig1, e.LineShotBig2,
                                                           e.LineShotBig3, e.LineShotBig4};
        return shots[static_cast<std::size_t>(n - 1)];
    }
    // Checks one flight table: the shots named start where and turned as listed, the others
    // stay off, and after `time` every listed shot has reached its target and is off again.
    static void ExpectFlights(const LineEffect& e, const ShotCase& c,
                              engine::SpriteRenderer* (*shotOf)(const LineEffect&, int)) {
        // Marks the shots the case names, so that the rest can be checked too: a row lists 1 and
        // 2, which leaves 3 and 4 to be off.
        std::array<bool, 4> listed{};
        for (const Flight& f : c.flights) {
            listed[static_cast<std::size_t>(f.shot - 1)] = true;
            engine::SpriteRenderer* shot = shotOf(e, f.shot);
            const std::string what = std::string(c.name) + " shot " + std::to_string(f.shot);
            EXPECT_TRUE(shot->gameObject().activeSelf()) << what;
            ExpectNear(shot->transform().localPosition(), f.from, what + " start");
            EXPECT_NEAR(shot->transform().rotation(), f.angle, 1e-3f) << what;
        }
        for (int n = 1; n <= 4; ++n) {
            if (!listed[static_cast<std::size_t>(n - 1)]) {
                EXPECT_FALSE(shotOf(e, n)->gameObject().activeSelf()) << c.name << " " << n;
            }
        }
        // The start values above hold only at the moment of firing, so callers must not step the
        // engine between the shot and this check.
        RunFor(c.time);
        for (const Flight& f : c.flights) {
            engine::SpriteRenderer* shot = shotOf(e, f.shot);
            const std::string what = std::string(c.name) + " shot " + std::to_string(f.shot);
            ExpectNear(shot->transform().localPosition(), f.to, what + " end");
            EXPECT_FALSE(shot->gameObject().activeSelf()) << what;
        }
    }
};

// Small shots start 0.15 out from the centre on the side they fly to. Straight lines keep z at
// -0.5 while crosses end at -1, and either cross type fires all four. The bonus cross is shorter
// in reach and time: 1.4 in 0.15 s against 7 in 0.6 s.
TEST_F(LineEffectTest, SmallShotsFlyOutAlongTheirLine) {
    const std::vector<ShotCase> cases = {
        {"row",
         LineType::LineX,
         false,
         0.6f,
         {{1, {-0.15f, 0, -0.5f}, 90, {-7, 0, -0.5f}}, {2, {0.15f, 0, -0.5f}, -90, {7, 0, -0.5f}}}},
        // A straight line does not look at the bonus flag.
        {"row bonus",
         LineType::LineX,
         true,
         0.6f,
         {{1, {-0.15f, 0, -0.5f}, 90, {-7, 0, -0.5f}}, {2, {0.15f, 0, -0.5f}, -90, {7, 0, -0.5f}}}},
        {"column",
         LineType::LineY,
         false,
         0.6f,
         {{3, {0, 0.15f, -0.5f}, 0, {0, 7, -0.5f}}, {4, {0, -0.15f, -0.5f}, 180, {0, -7, -0.5f}}}},
        {"cross",
         LineType::CrossLT,
         false,
         0.6f,
         {{1, {-0.15f, 0.15f, -0.5f}, 45, {-7, 7, -1}},
          {2, {0.15f, 0.15f, -0.5f}, -45, {7, 7, -1}},
          {3, {-0.15f, -0.15f, -0.5f}, 135, {-7, -7, -1}},
          {4, {0.15f, -0.15f, -0.5f}, -135, {7, -7, -1}}}},
        {"bonus cross",
         LineType::CrossRT,
         true,
         0.15f,
         {{1, {-0.15f, 0.15f, -0.5f}, 45, {-1.4f, 1.4f, -1}},
          {2, {0.15f, 0.15f, -0.5f}, -45, {1.4f, 1.4f, -1}},
          {3, {-0.15f, -0.15f, -0.5f}, 135, {-1.4f, -1.4f, -1}},
          {4, {0.15f, -0.15f, -0.5f}, -135, {1.4f, -1.4f, -1}}}},
    };
    for (const ShotCase& c : cases) {
        LineEffect* line = effects->GetLineEffect();
        line->LineShotEffect(ColorType::BLUE, c.line, c.bonus);
        ExpectFlights(*line, c, &LineEffectTest::Shot);
        // Read in the column case too, where shot 1 stays off, so the sprite must be set whether
        // or not the shot flies.
        EXPECT_EQ(line->LineShot1->spriteName(), "fx_shot_4") << c.name;
        line->Restore();
    }
}

// Big shots start on the far side of the centre and cross it: shot 1 of a row goes from +0.5 to
// -7. Each cross type uses only one pair, 1 and 2 or 3 and 4.
TEST_F(LineEffectTest, BigShotsStartAtTheGapAndFlyOut) {
    const float g = 0.5f;
    const std::vector<ShotCase> cases = {
        {"row",
         LineType::LineX,
         false,
         0.6f,
         {{1, {g, 0, 0}, 90, {-7, 0, 0}}, {2, {-g, 0, 0}, -90, {7, 0, 0}}}},
        {"column",
         LineType::LineY,
         false,
         0.6f,
         {{3, {0, -g, 0}, 0, {0, 7, 0}}, {4, {0, g, 0}, 180, {0, -7, 0}}}},
        {"left cross",
         LineType::CrossLT,
         false,
         0.6f,
         {{1, {g, -g, 0}, 45, {-7, 7, -1}}, {2, {-g, g, 0}, -135, {7, -7, -1}}}},
        {"right cross",
         LineType::CrossRT,
         false,
         0.6f,
         {{3, {-g, -g, 0}, -45, {7, 7, -1}}, {4, {g, g, 0}, 135, {-7, -7, -1}}}},
        {"no line", static_cast<LineType>(4), false, 0.6f, {}},
    };
    for (const ShotCase& c : cases) {
        LineEffect* line = effects->GetLineEffect();
        // Must be set before firing, since the start positions come from it.
        line->shotBig_gap = g;
        line->LineShotBigEffect({1, 2, 0}, ColorType::GREEN, c.line);
        ExpectFlights(*line, c, &LineEffectTest::BigShot);
        EXPECT_EQ(line->LineShotBig1->spriteName(), "fx_bigshot_3") << c.name;
        // ExpectFlights has already used 0.6 s, so the two checks fall at 2.9 s and 3.05 s, either
        // side of the 3 s return.
        RunFor(2.3f);
        EXPECT_TRUE(line->gameObject().activeSelf()) << c.name << ": back before 3 s";
        RunFor(0.15f);
        EXPECT_FALSE(line->gameObject().activeSelf()) << c.name << ": still out after 3 s";
    }
}

TEST_F(LineEffectTest, BeamStripsDriftApartAndTrailsTakeThePaledColour) {
    // `time` is the full growth time, `length` the final y scale and `drift` how far each strip
    // ends from the middle.
    struct BeamCase {
        const char* name;
        bool cross;
        bool bonus;
        float time;
        float length;
        float drift;
    };
    for (const BeamCase& c : std::vector<BeamCase>{{"row", false, false, 1.1f, 30, 0.3f},
                                                   {"cross", true, false, 1.1f, 42, 0.3f},
                                                   {"bonus cross", true, true, 0.45f, 7, 0.15f}}) {
        LineEffect* line = effects->GetLineEffect();
        if (c.cross)
            line->LineCEffect({0, 0, 0}, ColorType::RED, c.bonus);
        else
            line->LineXEffect({0, 0, 0}, ColorType::RED);
        engine::SpriteRenderer* beam = c.cross ? line->LineCL : line->LineX;
        engine::SpriteRenderer* alpha = c.cross ? line->LineCL_Alpha : line->LineX_Alpha;
        engine::SpriteRenderer* beta = c.cross ? line->LineCL_Beta : line->LineX_Beta;
        ASSERT_NE(alpha, nullptr) << c.name;
        ASSERT_NE(beta, nullptr) << c.name;
        EXPECT_EQ(alpha->spriteName(), "fx_beam_1") << c.name << ": strips share the beam sprite";
        // Looked at before the end, which zeroes the beam, and before the copy goes back to the
        // pool at 1 s.
        const float at = std::min(c.time - 1.0f / 60, 0.95f);
        RunFor(at);
        // Growth and drift are linear in time. For the row, 0.95 / 1.1 = 0.864, so the beam's y
        // scale is 1 + 29 * 0.864 = 26.0 and the strips sit at -0.259 and 0.259.
        const float done = at / c.time;
        EXPECT_NEAR(beam->transform().localScale().y, 1 + (c.length - 1) * done, 0.01f * c.length)
            << c.name;
        EXPECT_NEAR(alpha->transform().localPosition().y, -c.drift * done, 0.005f) << c.name;
        EXPECT_NEAR(beta->transform().localPosition().y, c.drift * done, 0.005f) << c.name;
        // Hue and value of the piece colour at saturation 92 / 256.
        const engine::ParticleColor& trail = line->LineFollow1->main().startColor;
        ASSERT_TRUE(trail.useGradient) << c.name;
        // front() on an empty list is undefined, so this has to stop the test. The expected key
        // fits the saturation: 0.992 * (1 - 92 / 256) = 0.636.
        ASSERT_FALSE(trail.gradient.keys.empty()) << c.name;
        const engine::Color key = trail.gradient.keys.front().color;
        EXPECT_NEAR(key.r, 0.992f, 0.005f) << c.name;
        EXPECT_NEAR(key.g, 0.636f, 0.005f) << c.name;
        EXPECT_NEAR(key.b, 0.643f, 0.005f) << c.name;
        // Carries the clock past the 1 s return before the next case starts.
        RunFor(1.0f);
    }
}

// Half a round is 45 to 225 degrees, reached at 0.75 s together with full scale. The sprite must
// be off by 1.05 s, when the big shot is looked up.
TEST_F(LineEffectTest, BigCrossTurnsHalfARoundThenPlaysTheBigShot) {
    LineEffect* line = effects->GetLineEffect();
    line->CombineBrust_Sprite({1, 2, 0}, ColorType::RED, true);
    engine::Transform& big = line->LineBig_Sprite->transform();
    EXPECT_FLOAT_EQ(line->transform().localPosition().z, -2.5f);
    EXPECT_FLOAT_EQ(big.localRotation(), 45);
    EXPECT_FLOAT_EQ(big.localScale().x, 0.3f);
    RunFor(0.75f);
    EXPECT_FLOAT_EQ(big.localScale().x, 1);
    EXPECT_FLOAT_EQ(big.localRotation(), 225);
    EXPECT_TRUE(line->LineBig_Sprite->activeSelf());
    RunFor(0.3f);
    EXPECT_FALSE(line->LineBig_Sprite->activeSelf());
    // The pool is searched by prefab name, and its list also holds copies in use: the front one is
    // expected to be active.
    const ObjectPool::Pool* shots = ObjectPool::Instance->Find(effects->PF_BigShotEffect.name);
    ASSERT_NE(shots, nullptr) << "no big shot played";
    ASSERT_FALSE(shots->empty());
    const engine::GameObject& shot = *shots->front();
    EXPECT_TRUE(shot.activeSelf());
    // One unit nearer the camera than the position passed in, then the particle offset of -2.
    ExpectNear(shot.transform().localPosition(), {1, 2, -3}, "big shot");
}

}  // namespace
