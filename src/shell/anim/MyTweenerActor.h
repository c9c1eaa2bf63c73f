#pragma once

#include <functional>
#include <vector>

#include "shell/anim/WorldObjectAnimation.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class UISprite;
class UITweener;
}  // namespace engine

// A sprite effect: a set of UI tweeners over sprites, shown while it plays.
class MyTweenerActor : public WorldObjectAnimation {
public:
    bool IsPublicObj = false;
    std::vector<engine::UITweener*> Tweeners;
    std::vector<engine::SpriteRenderer*> Images;
    std::vector<engine::UISprite*> Sprites;
    float RepeatTime = -1;  // -1: taken from the first tweener
    float Size = 1;

    // Builds another effect like this one under `parent` (the scene that built this one
    // sets it), for users that need one of their own.
    std::function<MyTweenerActor*(engine::GameObject& parent)> copyMaker;
    // Own copy under `parent`; this one itself, logged, when it has no maker.
    MyTweenerActor* Copy(engine::GameObject& parent);

    // Moves the effect under `parent` at its origin, unturned, at scale one.
    void PlaceUnder(engine::GameObject& parent);

    void Actor() override;
    void Init() override;
    void ChangeSize();
    // The sprites, or the images when there are no sprites.
    void ActorObjsSetActive(bool active);
    void ImagesSetActive(bool active);

private:
    engine::Routine Play();
    bool initialised_ = false;
};
