#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

// A one-shot burst of light: a flash that swells and fades and twinkles flying out from
// the centre. Hidden when it is not playing.
class StarBurst : public engine::Behaviour {
public:
    static constexpr int Twinkles = 8;
    static constexpr float Duration = 0.6f;

    // A hidden burst of `radius` on a new child of `parent` at `at`, drawn at `depth`.
    static StarBurst* Add(engine::GameObject& parent, std::string name, engine::Vector3 at,
                          float radius, int depth);

    void Play();
    // Ends the burst at once and hides it.
    void Stop();
    bool Playing() const;

private:
    void Build(float radius, int depth);

    float m_Radius = 0;
    engine::UISprite* m_Flash = nullptr;
    std::vector<engine::UISprite*> m_Twinkles;
};
