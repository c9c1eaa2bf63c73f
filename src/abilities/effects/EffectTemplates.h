#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/pool/PoolTemplate.h"

// The pooled effect objects of the match board, built in code: what each holds is ours to
// design, the components on them and the names are fixed.
namespace EffectTemplates {

// How one particle effect looks.
struct ParticleLook {
    // Sprite drawn by every system; a sheet of `images` frames side by side when images > 1.
    std::string sprite = "fx_spark";
    int images = 1;
    int bundle = 1;
    bool randomImage = false;
    int randomCount = 1;
    int systems = 1;
    int count = 12;
    float lifetime = 0.6f;
    float speed = 2.0f;
    float size = 0.3f;
    float angle = 180;
    float gravity = 0;
    engine::Color color = engine::Color::white();
    // Recoloured to the piece colour of each indexed play.
    bool adapt = false;
};

// Kinds of look shared by several effects.
ParticleLook Sparkle();
ParticleLook Shards();
ParticleLook Blast(float size);
ParticleLook Crumbs(engine::Color color);
ParticleLook Glow(float size);

PoolTemplate Particles(std::string name, ParticleLook look);
// The same on a UI layer measured in pixels, `unitPixels` to a board unit so the particles keep
// their board sizes, drawn in the order of the UI panel the copy is taken under.
PoolTemplate UiParticles(std::string name, ParticleLook look, float unitPixels);
PoolTemplate Item(std::string name);
PoolTemplate Sign(std::string name);
PoolTemplate SprAnim(std::string name);
PoolTemplate Lightning(std::string name, float width);
PoolTemplate RainbowConvert(std::string name);
PoolTemplate Rainbow(std::string name);
PoolTemplate Line(std::string name);

}  // namespace EffectTemplates
