/*
 * Simulates and draws particles in local space. Each Update ages and moves the live ones, removes
 * the dead, then fires the bursts the step passed over and the births owed by the rate. Bursts,
 * rate and manual Emit calls all go through Emit, which enforces the particle limit, and Spawn,
 * which rolls the starting values. Two flags track state: emitting_ covers new births, while
 * playing_ lasts until the final particle is gone.
 */
#include "engine/view/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/view/DrawContext.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Burst and pass times are reached within float rounding of the frame step.
constexpr float kEpsilon = 1e-5f;

}  // namespace

// The ends may be given in either order, and a constant range uses up no random number.
float ParticleRange::Pick(RandomGenerator& random) const {
    return min == max ? min : random.Range(std::min(min, max), std::max(min, max));
}

void ParticleSystem::Awake() {
    if (main_.playOnAwake) Play();
}

// While emitting, this leaves the current pass running. After a Stop or a finished pass it starts
// again from time 0, and particles still alive are kept.
void ParticleSystem::Play() {
    if (!emitting_) {
        time_ = 0;
        pending_ = 0;
        freshPass_ = true;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main_.maxParticles; ++i)
        particles_.push_back(Spawn());
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const std::size_t count =
        std::min(particles.size(), static_cast<std::size_t>(std::max(main_.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

Particle ParticleSystem::Spawn() {
    RandomGenerator& random = Random::Effects();
    Particle p;
    Vector2 direction{0, 1};
    if (shape_.kind == ParticleShape::Kind::Box) {
        p.position = {random.Range(-0.5f, 0.5f) * shape_.scale.x,
                      random.Range(-0.5f, 0.5f) * shape_.scale.y,
                      random.Range(-0.5f, 0.5f) * shape_.scale.z};
    } else {
        const float angle = random.Range(-shape_.angle, shape_.angle) * Mathf::Deg2Rad;
        // Zero degrees is straight up and positive angles lean left: 90 would give (-1, 0).
        direction = {-std::sin(angle), std::cos(angle)};
    }
    const float speed = main_.startSpeed.Pick(random);
    p.velocity = {direction.x * speed, direction.y * speed, 0};
    p.startLifetime = std::max(main_.startLifetime.Pick(random), 0.0f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = main_.startSize.Pick(random) * main_.startSizeMultiplier;
    const ParticleColor& c = main_.startColor;
    // Burst particles are spawned before Update stores the new time_, so they read the gradient at
    // the start of the step, while rate births read it at the end.
    p.startColor = c.useGradient
                       ? c.gradient.Evaluate(main_.duration > 0 ? time_ / main_.duration : 0)
                       : c.color;
    const int low = std::min(sheet_.startFrameMin, sheet_.startFrameMax);
    const int high = std::max(sheet_.startFrameMin, sheet_.startFrameMax);
    p.frame = low == high ? low : random.Range(low, high + 1);
    return p;
}

// The window leaves out its start and includes its end, so a burst at 0.5 fires in the step 0.4 to
// 0.5 and not again in 0.5 to 0.6. A new pass sets inclusive, or bursts at time 0 would never
// fire.
void ParticleSystem::EmitBursts(float from, float to, bool inclusive) {
    for (const ParticleBurst& burst : emission_.bursts) {
        const bool after = inclusive ? burst.time >= from - kEpsilon : burst.time > from + kEpsilon;
        if (after && burst.time <= to + kEpsilon) Emit(burst.count);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    // Move the living first, so a newborn starts where it was born.
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so this step already moves at the new speed.
        p.velocity.y -= main_.gravityModifier * kGravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= kEpsilon; });

    if (emitting_) {
        float from = time_;
        float to = time_ + dt;
        bool inclusive = freshPass_;
        freshPass_ = false;
        const float duration = std::max(main_.duration, 0.0f);
        if (main_.loop && duration > 0) {
            // Each turn finishes one pass, so a long step can cross several. With duration 1, time
            // 0.9 and dt 0.3, bursts in 0.9 to 1 fire, then those from 0 to 0.2, and time_ becomes
            // 0.2.
            while (to >= duration - kEpsilon) {
                EmitBursts(from, duration, inclusive);
                // Within the rounding margin `to` can be just short of the duration; the clamp
                // keeps time from going negative.
                to = std::max(0.0f, to - duration);
                from = 0;
                inclusive = true;
            }
            EmitBursts(from, to, inclusive);
            time_ = to;
        } else {
            // Time stops at the duration. With duration 0, a single update fires the bursts at
            // time 0 and ends the emission, even when looping is on.
            const float end = std::min(to, duration);
            EmitBursts(from, end, inclusive);
            time_ = end;
            if (to >= duration - kEpsilon) emitting_ = false;
        }
        // Fractions of a particle carry over: rate 10 at dt 0.016 adds 0.16 a step, so the seventh
        // reaches 1.12, one is born and 0.12 stays.
        pending_ += emission_.rateOverTime * dt;
        const int born = static_cast<int>(std::floor(pending_ + kEpsilon));
        if (born > 0) {
            // Births refused by the particle limit are subtracted as well, so they are not made up
            // later.
            pending_ -= static_cast<float>(born);
            Emit(born);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Sprite* sprite = sheet_.sprite.empty() ? nullptr : &context.sprites.Get(sheet_.sprite);
    const bool textured = sprite != nullptr && !sprite->IsEmpty();
    const Affine2D toScreen = context.LocalToScreen(transform());
    const Vector3 scale = transform().lossyScale();
    // Quads stay square, sized by the x scale alone; a mirrored object must not give a negative
    // size.
    const float pixels = std::fabs(scale.x) * context.pixelsPerUnit;
    const int tilesX = std::max(sheet_.tilesX, 1), tilesY = std::max(sheet_.tilesY, 1);
    const int frames = tilesX * tilesY;
    float u0 = 0, v0 = 0, tileW = 1, tileH = 1;
    if (textured) {
        const float w = static_cast<float>(sprite->texture->width());
        const float h = static_cast<float>(sprite->texture->height());
        u0 = static_cast<float>(sprite->source.x) / w;
        v0 = static_cast<float>(sprite->source.y) / h;
        tileW = static_cast<float>(sprite->source.w) / w / static_cast<float>(tilesX);
        tileH = static_cast<float>(sprite->source.h) / h / static_cast<float>(tilesY);
    }
    batch_.Clear();
    batch_.Reserve(particles_.size());
    for (const Particle& p : particles_) {
        // Keeps a frame number beyond the sheet from reading outside the sprite.
        const int frame = std::clamp(p.frame, 0, frames - 1);
        // On a 4 x 2 sheet, frame 5 is column 1, row 1.
        const Rect uv{u0 + static_cast<float>(frame % tilesX) * tileW,
                      v0 + static_cast<float>(frame / tilesX) * tileH, tileW, tileH};
        Color color = p.startColor;
        color.a *= context.alpha;
        const float size = p.startSize * pixels;
        batch_.AddQuad(toScreen.Apply(p.position.xy()), {size, size}, 0, color, uv);
    }
    context.renderer.DrawGeometry(textured ? sprite->texture.get() : nullptr, batch_);
}

}  // namespace engine
