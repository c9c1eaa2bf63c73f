/*
 * Plays the visuals of line clears: fading beams, small shots with tinted trails, and the large
 * sprites and shots of the combinations. Awake collects each beam with its two edge strips in
 * SameSpritesDict, and the beam methods play only beams found there. A play moves the whole object
 * with Reset, prepares its child sprites, and runs a tween sequence tied to this object that hides
 * them at the end. The beam methods and LineShotBigEffect also book Restore, which hands the
 * object back to the pool; the CombineBrust methods do not.
 */
#include "abilities/effects/LineEffect.h"

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ParticleAdapter.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/view/ParticleSystem.h"
#include "engine/view/SpriteRenderer.h"

namespace {

constexpr float kBeamZ = -1.5f;
constexpr float kBigZ = -2.5f;
constexpr float kShotZ = -0.5f;
constexpr float kShotStart = 0.15f;
constexpr float kBeamReturn = 1.0f;
constexpr float kBigReturn = 3.0f;
constexpr float kDiagonalLength = 1.4f;
constexpr float kBigStartScale = 0.3f;
constexpr float kBigWait = 0.14f;
constexpr float kBigGrow = 0.6f;
constexpr float kBigHold = 0.3f;
constexpr float kOldSecondWait = 0.25f;

// The beam's first or second child, the edge strips that drift apart as it widens.
engine::SpriteRenderer* ChildStrip(engine::SpriteRenderer* beam, std::size_t which) {
    // Both strips are needed, so a beam with fewer than two children yields null for either one.
    if (beam == nullptr || beam->gameObject().childCount() < 2) return nullptr;
    return beam->gameObject().GetChild(which)->GetComponent<engine::SpriteRenderer>();
}

void Show(engine::SpriteRenderer* renderer, bool shown) {
    if (renderer != nullptr) renderer->gameObject().SetActive(shown);
}

}  // namespace

LineEffect::LineEffect() {
    // The name has to match the string given to Invoke in the methods that book the return to the
    // pool.
    RegisterMethod("Restore", [this] { Restore(); });
}

void LineEffect::Awake() {
    LineX_Alpha = ChildStrip(LineX, 0);
    LineX_Beta = ChildStrip(LineX, 1);
    LineY_Alpha = ChildStrip(LineY, 0);
    LineY_Beta = ChildStrip(LineY, 1);
    LineCL_Alpha = ChildStrip(LineCL, 0);
    LineCL_Beta = ChildStrip(LineCL, 1);
    LineCR_Alpha = ChildStrip(LineCR, 0);
    LineCR_Beta = ChildStrip(LineCR, 1);
    const std::array<std::array<engine::SpriteRenderer*, 3>, 4> groups{{
        {LineX, LineX_Alpha, LineX_Beta},
        {LineY, LineY_Alpha, LineY_Beta},
        {LineCL, LineCL_Alpha, LineCL_Beta},
        {LineCR, LineCR_Alpha, LineCR_Beta},
    }};
    for (const auto& group : groups) {
        // Only complete groups are listed. Being listed therefore means that the beam and both
        // strips exist, which Strip, ArmBeam and FadeGroup rely on.
        if (group[0] != nullptr && group[1] != nullptr && group[2] != nullptr)
            SameSpritesDict[group[0]] = group;
    }
}

engine::Transform& LineEffect::Strip(engine::SpriteRenderer* beam, int which) {
    // Slot 0 holds the beam itself, hence the + 1: which 1 reads slot 2, the second strip. The
    // call to at() throws for an unlisted beam, so callers check SameSpritesDict first.
    return SameSpritesDict.at(beam)[static_cast<std::size_t>(which) + 1]->transform();
}

void LineEffect::SetSprite(engine::SpriteRenderer* target, const std::string& sprite) {
    auto it = SameSpritesDict.find(target);
    // A beam that is not listed, null included, is left unchanged.
    if (it == SameSpritesDict.end()) return;
    for (engine::SpriteRenderer* r : it->second)
        if (r != nullptr) r->SetSprite(sprite);
}

void LineEffect::SetColor(engine::SpriteRenderer* target, engine::Color color) {
    auto it = SameSpritesDict.find(target);
    if (it == SameSpritesDict.end()) return;
    for (engine::SpriteRenderer* r : it->second)
        if (r != nullptr) r->SetColor(color);
}

std::string LineEffect::SpriteOf(const std::vector<std::string>& list, ColorType color) const {
    // The lists begin with the colour whose value is 1, so value 3 reads entry 2. A value below 1
    // or past the end of the list gives an empty string and no out-of-range read.
    const int index = static_cast<int>(color) - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(index)];
}

void LineEffect::Reset(engine::Vector3 pos) {
    // Moves the object that carries all the sprites. Beams, strips and shots are then placed
    // relative to it, so their own coordinates start from the centre of the clear.
    transform().SetLocalPosition(pos);
}

void LineEffect::Restore() {
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}

void LineEffect::ArmBeam(engine::SpriteRenderer* beam, const std::string& sprite) {
    SetSprite(beam, sprite);
    // Undoes the faded alpha of an earlier play. This has to happen before FadeGroup is built,
    // because that takes its starting alpha from the beam's current colour.
    SetColor(beam, InitializedColor);
    beam->transform().SetLocalScale({1, 1, 1});
    Show(beam, true);
    // The strips drifted apart during the last play and must start on the beam's centre line
    // again.
    Strip(beam, 0).SetLocalPosition({0, 0, 0});
    Strip(beam, 1).SetLocalPosition({0, 0, 0});
}

// The beam group fades as one: the beam and both strips.
static engine::Tween FadeGroup(LineEffect& effect, engine::SpriteRenderer* beam, float time) {
    const engine::Color from = beam->color();
    // The lambda keeps its own copy of the three pointers, so it needs neither the map nor the
    // effect while the tween runs. It writes alpha alone and leaves each sprite's red, green and
    // blue as they are.
    auto& group = effect.SameSpritesDict[beam];
    return engine::Tween::Value(from.a, 0.0f, time, [group](float a) {
        for (engine::SpriteRenderer* r : group) {
            if (r == nullptr) continue;
            engine::Color c = r->color();
            c.a = a;
            r->SetColor(c);
        }
    });
}

void LineEffect::StraightBeam(engine::Vector3 pos, ColorType color, engine::SpriteRenderer* beam,
                              LineType line) {
    Reset({pos.x, pos.y, kBeamZ});
    // Even when there is nothing to show, the return to the pool is booked, so the object is not
    // left in use.
    if (color == ColorType::None || !SameSpritesDict.contains(beam)) {
        Invoke("Restore", kBeamReturn);
        return;
    }
    // Comes before the sequence is built, since the tweens start from the scale, strip positions
    // and alpha set here. With the default fields the beam widens to 1.5 until 0.45 s, narrows to
    // 0 over the remaining 0.65 s, and fades from 0.55 s to 1.1 s.
    ArmBeam(beam, SpriteOf(m_ListLineSpr, color));
    engine::Transform& t = beam->transform();
    // Linked to this object, so that a copy given back and taken again is left alone by it.
    engine::Sequence::Create()
        .SetTarget(gameObject())
        .Insert(0, engine::Tween::ScaleY(t, scale_y, scale_time).SetEase(engine::Ease::Linear))
        .Insert(0, engine::Tween::ScaleX(t, scale_x, scale_up_time).SetEase(engine::Ease::InSine))
        .Insert(
            scale_up_time,
            engine::Tween::ScaleX(t, 0, scale_time - scale_up_time).SetEase(engine::Ease::Linear))
        .Insert(0, engine::Tween::LocalMoveY(Strip(beam, 0), -move_amount, scale_time)
                       .SetEase(engine::Ease::Linear))
        .Insert(0, engine::Tween::LocalMoveY(Strip(beam, 1), move_amount, scale_time)
                       .SetEase(engine::Ease::Linear))
        .Insert(scale_time / 2,
                FadeGroup(*this, beam, scale_time / 2).SetEase(engine::Ease::Linear))
        .OnComplete([beam] {
            beam->transform().SetLocalScale({0, 0, 0});
            Show(beam, false);
        });
    LineShotEffect(color, line, false);
    Invoke("Restore", kBeamReturn);
}

void LineEffect::LineXEffect(engine::Vector3 pos, ColorType color) {
    StraightBeam(pos, color, LineX, LineType::LineX);
}

void LineEffect::LineYEffect(engine::Vector3 pos, ColorType color) {
    StraightBeam(pos, color, LineY, LineType::LineY);
}

void LineEffect::LineCEffect(engine::Vector3 pos, ColorType color, bool bonus) {
    Reset({pos.x, pos.y, kBeamZ});
    std::string sprite;
    // Both diagonals are required; if either group is incomplete, neither is shown and only the
    // return is booked.
    if (!SameSpritesDict.contains(LineCL) || !SameSpritesDict.contains(LineCR)) {
        Invoke("Restore", kBeamReturn);
        return;
    }
    // A bonus clear without a colour takes a random beam sprite, while an ordinary one without a
    // colour shows nothing.
    if (color == ColorType::None && bonus && !m_ListLineSpr.empty()) {
        sprite = m_ListLineSpr[static_cast<std::size_t>(
            engine::Random::Effects().Range(0, static_cast<int>(m_ListLineSpr.size())))];
    } else if (color == ColorType::None) {
        Invoke("Restore", kBeamReturn);
        return;
    } else {
        sprite = SpriteOf(m_ListLineSpr, color);
    }
    // A diagonal needs about 1.4 times the length of a straight beam, close to the square root of
    // 2. By default that is 30 * 1.4 = 42, or 5 * 1.4 = 7 for a bonus.
    const float length = (bonus ? scale_y_bonus : scale_y) * kDiagonalLength;
    const float time = bonus ? scale_time_bonus : scale_time;
    const float drift = bonus ? move_amount / 2 : move_amount;
    engine::Sequence sequence = engine::Sequence::Create().SetTarget(gameObject());
    for (engine::SpriteRenderer* beam : {LineCL, LineCR}) {
        ArmBeam(beam, sprite);
        engine::Transform& t = beam->transform();
        // Both beams share this one sequence, so they run in step and a single OnComplete hides
        // them together. The narrowing time is held at zero or more: with the bonus defaults 0.45
        // - 0.45 leaves exactly 0, and a shorter bonus time would otherwise give a negative
        // duration.
        sequence.Insert(0, engine::Tween::ScaleY(t, length, time).SetEase(engine::Ease::Linear))
            .Insert(0,
                    engine::Tween::ScaleX(t, scale_x, scale_up_time).SetEase(engine::Ease::InSine))
            .Insert(scale_up_time, engine::Tween::ScaleX(t, 0, std::max(time - scale_up_time, 0.0f))
                                       .SetEase(engine::Ease::Linear))
            .Insert(0, engine::Tween::LocalMoveY(Strip(beam, 0), -drift, time)
                           .SetEase(engine::Ease::Linear))
            .Insert(0, engine::Tween::LocalMoveY(Strip(beam, 1), drift, time)
                           .SetEase(engine::Ease::Linear))
            .Insert(time / 2, FadeGroup(*this, beam, time / 2).SetEase(engine::Ease::Linear));
    }
    engine::SpriteRenderer* left = LineCL;
    engine::SpriteRenderer* right = LineCR;
    sequence.OnComplete([left, right] {
        for (engine::SpriteRenderer* beam : {left, right}) {
            beam->transform().SetLocalScale({0, 0, 0});
            Show(beam, false);
        }
    });
    // CrossLT stands for both diagonals here, because LineShotEffect sends out four shots for
    // either cross value.
    LineShotEffect(color, LineType::CrossLT, bonus);
    Invoke("Restore", kBeamReturn);
}

engine::Color LineEffect::ParticleColorConvert(engine::Color color) {
    return ParticleAdapter::ParticleColorConvert(color, 92.0f / 256.0f);
}

void LineEffect::ParticleColorSet(engine::ParticleSystem& module, engine::Color targetColor) {
    // A reference into the particle system, so the old keys and alpha must be read before the
    // assignment at the end replaces them.
    engine::ParticleColor& start = module.main().startColor;
    engine::Gradient gradient;
    // Without a usable gradient, a single key at time 0 carries the new colour and the old plain
    // alpha.
    if (!start.useGradient || start.gradient.keys.empty()) {
        gradient.keys.push_back({0, {targetColor.r, targetColor.g, targetColor.b, start.color.a}});
    }
    // Each key keeps its time and alpha and changes only its colour. A trail running from alpha 1
    // to alpha 0 still fades out the same way after being tinted.
    for (const engine::GradientKey& key :
         start.useGradient ? start.gradient.keys : std::vector<engine::GradientKey>{}) {
        gradient.keys.push_back(
            {key.time, {targetColor.r, targetColor.g, targetColor.b, key.color.a}});
    }
    start = engine::ParticleColor::Over(std::move(gradient));
}

void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    const std::string sprite = SpriteOf(m_ListLineShotSpr, color);
    // All four shots and trails are prepared, although a row or a column flies only two of them.
    for (engine::SpriteRenderer* shot : Shots())
        if (shot != nullptr) shot->SetSprite(sprite);
    const engine::Color trail = ParticleColorConvert(EffectManager::GetColor(color).ToColor());
    for (engine::ParticleSystem* follow : Follows())
        if (follow != nullptr) ParticleColorSet(*follow, trail);

    struct Flight {
        engine::SpriteRenderer* shot;
        engine::Vector3 from;
        float angle;
        engine::Vector3 to;
    };
    std::vector<Flight> flights;
    float time = shottime;
    switch (line) {
        // Angle 0 goes with upward flight and grows counter-clockwise: 90 is left, -90 right, 180
        // down and 45 up-left. A changed target needs a matching angle, or the shot flies
        // sideways.
        case LineType::LineX:
            flights = {{LineShot1, {-kShotStart, 0, kShotZ}, 90, {-shotmove, 0, kShotZ}},
                       {LineShot2, {kShotStart, 0, kShotZ}, -90, {shotmove, 0, kShotZ}}};
            break;
        case LineType::LineY:
            flights = {{LineShot3, {0, kShotStart, kShotZ}, 0, {0, shotmove, kShotZ}},
                       {LineShot4, {0, -kShotStart, kShotZ}, 180, {0, -shotmove, kShotZ}}};
            break;
        case LineType::CrossLT:
        case LineType::CrossRT: {
            // A bonus shot goes 1.4 along each axis in 0.15 s by default, where a full one goes 7
            // in 0.6 s.
            const float s = bonus ? shotmove_small : shotmove;
            time = bonus ? shottime_small : shottime;
            flights = {{LineShot1, {-kShotStart, kShotStart, kShotZ}, 45, {-s, s, -1}},
                       {LineShot2, {kShotStart, kShotStart, kShotZ}, -45, {s, s, -1}},
                       {LineShot3, {-kShotStart, -kShotStart, kShotZ}, 135, {-s, -s, -1}},
                       {LineShot4, {kShotStart, -kShotStart, kShotZ}, -135, {s, -s, -1}}};
            break;
        }
        default:
            return;
    }
    engine::Sequence sequence = engine::Sequence::Create().SetTarget(gameObject());
    std::array<engine::SpriteRenderer*, 4> used{};
    for (std::size_t i = 0; i < flights.size(); ++i) {
        const Flight& f = flights[i];
        engine::SpriteRenderer* shot = f.shot;
        // A shot that is not set leaves a null slot in used, which Show ignores when the sequence
        // ends.
        if (shot == nullptr) continue;
        used[i] = shot;
        Show(shot, true);
        shot->transform().SetLocalPosition(f.from);
        shot->transform().SetRotation(f.angle);
        sequence.Insert(
            0,
            engine::Tween::LocalMove(shot->transform(), f.to, time).SetEase(engine::Ease::Linear));
    }
    // The array is captured by value because it is gone once this method returns, while the flight
    // is still running.
    sequence.OnComplete([used] {
        for (engine::SpriteRenderer* shot : used) Show(shot, false);
    });
}

void LineEffect::CombineBrust_Sprite(engine::Vector3 pos, ColorType /*color*/, bool cross) {
    if (LineBig_Sprite == nullptr) return;
    Reset({pos.x, pos.y, kBigZ});
    LineBig_Sprite->SetActive(true);
    engine::Transform& t = LineBig_Sprite->transform();
    // Set before the tweens are built, because the spin's end is computed from the current
    // rotation: a cross turns from 45 to 225 degrees, the upright form from 0 to 180.
    t.SetLocalRotation(cross ? 45.0f : 0.0f);
    t.SetLocalScale({kBigStartScale, kBigStartScale, kBigStartScale});
    engine::GameObject* big = LineBig_Sprite;
    // Waits 0.14 s, grows from 0.3 to full size while turning for 0.6 s, then holds for 0.3 s. At
    // about 1.04 s the sprite is hidden and the big shot effect starts, at the caller's pos moved
    // by -1 in z and not at the depth used for this sprite.
    engine::Sequence::Create()
        .SetTarget(gameObject())
        .AppendInterval(kBigWait)
        .Append(engine::Tween::Scale(t, 1.0f, kBigGrow).SetEase(engine::Ease::Linear))
        .Insert(kBigWait, engine::Tween::LocalRotate(t, t.localRotation() + 180.0f, kBigGrow)
                              .SetEase(engine::Ease::Linear))
        .AppendInterval(kBigHold)
        .OnComplete([big, pos] {
            big->SetActive(false);
            if (EffectManager::Instance != nullptr)
                EffectManager::Instance->BigShotEffect(pos + engine::Vector3{0, 0, -1});
        });
}

void LineEffect::LineShotBigEffect(engine::Vector3 pos, ColorType color, LineType line) {
    Reset({pos.x, pos.y, kBigZ});
    const std::string sprite = SpriteOf(m_ListLineBigSpr, color);
    for (engine::SpriteRenderer* shot : BigShots())
        if (shot != nullptr) shot->SetSprite(sprite);
    const float g = shotBig_gap, s = shotmove;
    struct Flight {
        engine::SpriteRenderer* shot;
        engine::Vector3 from;
        float angle;
        engine::Vector3 to;
    };
    std::vector<Flight> pair;
    switch (line) {
        // Each shot starts on the side opposite to its flight and crosses the centre. With a gap
        // of 1 the first goes from x = 1 to x = -7; with the default gap of 0 both leave from the
        // centre.
        case LineType::LineX:
            pair = {{LineShotBig1, {g, 0, 0}, 90, {-s, 0, 0}},
                    {LineShotBig2, {-g, 0, 0}, -90, {s, 0, 0}}};
            break;
        case LineType::LineY:
            pair = {{LineShotBig3, {0, -g, 0}, 0, {0, s, 0}},
                    {LineShotBig4, {0, g, 0}, 180, {0, -s, 0}}};
            break;
        // Each cross value covers one diagonal here, unlike in LineShotEffect: CrossLT flies
        // up-left and down-right, CrossRT up-right and down-left. Showing both takes two calls,
        // which use different shots.
        case LineType::CrossLT:
            pair = {{LineShotBig1, {g, -g, 0}, 45, {-s, s, -1}},
                    {LineShotBig2, {-g, g, 0}, -135, {s, -s, -1}}};
            break;
        case LineType::CrossRT:
            pair = {{LineShotBig3, {-g, -g, 0}, -45, {s, s, -1}},
                    {LineShotBig4, {g, g, 0}, 135, {-s, -s, -1}}};
            break;
        default:
            break;
    }
    if (!pair.empty()) {
        engine::Sequence sequence = engine::Sequence::Create().SetTarget(gameObject());
        std::array<engine::SpriteRenderer*, 2> used{};
        for (std::size_t i = 0; i < pair.size(); ++i) {
            engine::SpriteRenderer* shot = pair[i].shot;
            if (shot == nullptr) continue;
            used[i] = shot;
            Show(shot, true);
            shot->transform().SetLocalPosition(pair[i].from);
            shot->transform().SetRotation(pair[i].angle);
            sequence.Insert(0, engine::Tween::LocalMove(shot->transform(), pair[i].to, shottime)
                                   .SetEase(engine::Ease::Linear));
        }
        sequence.OnComplete([used] {
            for (engine::SpriteRenderer* shot : used) Show(shot, false);
        });
    }
    // Booked even if no shot was launched. By default the flights end after 0.6 s, well before
    // this return at 3 s.
    Invoke("Restore", kBigReturn);
}

void LineEffect::BigSprite(engine::SpriteRenderer* sprite, engine::Vector3 pos, ColorType color,
                           float angle, float wait) {
    if (sprite == nullptr) return;
    // Moves the whole object, so anything else it is showing at that moment moves along with this
    // sprite.
    Reset({pos.x, pos.y, kBigZ});
    sprite->SetSprite(SpriteOf(m_ListLineBigSpr, color));
    engine::Transform& t = sprite->transform();
    // Every play starts from scale 1, because the previous one ended stretched to 3 by 3.5. With a
    // wait of 0.14 s the sprite is hidden after 0.14 + 0.6 + 0.3 = 1.04 s.
    t.SetLocalScale({1, 1, 1});
    Show(sprite, true);
    t.SetLocalRotation(angle);
    engine::Sequence::Create()
        .SetTarget(gameObject())
        .AppendInterval(wait)
        .Append(engine::Tween::Scale(t, engine::Vector3{3, 3.5f, 0}, kBigGrow)
                    .SetEase(engine::Ease::InQuad))
        .AppendInterval(kBigHold)
        .OnComplete([sprite] { Show(sprite, false); });
}

void LineEffect::CombineBrust_Sprite1(engine::Vector3 pos, ColorType color, bool cross) {
    BigSprite(LineBig_Sprite1, pos, color, cross ? 45.0f : 0.0f, kBigWait);
}

void LineEffect::CombineBrust_Sprite2(engine::Vector3 pos, ColorType color, bool cross) {
    // Always a right angle away from CombineBrust_Sprite1, 90 against 0 or 135 against 45, so the
    // two together form a cross. This arm starts growing 0.11 s later, at 0.25 s and not 0.14 s.
    BigSprite(LineBig_Sprite2, pos, color, cross ? 135.0f : 90.0f, kOldSecondWait);
}
