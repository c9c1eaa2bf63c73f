/*
 * Plays a group of tweeners as one effect, showing its sprites or images for RepeatTime and hiding
 * them afterwards. Init gathers the parts once. Users call PlaceUnder and then Actor, which
 * applies Size and starts Play.
 */
#include "shell/anim/MyTweenerActor.h"

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/view/SpriteRenderer.h"

MyTweenerActor* MyTweenerActor::Copy(engine::GameObject& parent) {
    if (!copyMaker) {
        Debug::LogWarning("[MyTweenerActor] " + gameObject().name() +
                          " cannot be copied; it is shared instead");
        return this;
    }
    MyTweenerActor* copy = copyMaker(parent);
    // The result is never null: without a maker, or when the maker returns null, the caller gets
    // this shared effect.
    return copy != nullptr ? copy : this;
}

void MyTweenerActor::PlaceUnder(engine::GameObject& parent) {
    gameObject().SetParent(&parent, false);
    transform().SetLocalPosition(engine::Vector3{});
    transform().SetLocalRotation(0);
    transform().SetLocalScale(engine::Vector3::one());
}

void MyTweenerActor::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (Tweeners.empty()) {
        Tweeners = gameObject().GetComponentsInChildren<engine::UITweener>(true);
        if (IsPublicObj) {
            // Keeps a public effect's tweeners still until Play enables them.
            for (engine::UITweener* tweener : Tweeners) tweener->SetEnabled(false);
        }
        // A ping-pong tweener needs its duration twice, there and back, plus a 0.1 s margin: 0.5 s
        // gives 1.1 s, while other styles give 0.5 s. A RepeatTime that was already set is kept.
        if (RepeatTime == -1 && !Tweeners.empty()) {
            const engine::UITweener& first = *Tweeners.front();
            RepeatTime = first.style() == engine::UITweener::Style::PingPong
                             ? first.duration() * 2 + 0.1f
                             : first.duration();
        }
    }
    if (Images.empty()) Images = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (Sprites.empty()) Sprites = gameObject().GetComponentsInChildren<engine::UISprite>(true);
}

void MyTweenerActor::Actor() {
    // A user may play the effect before its own Start has run, so the parts are gathered here if
    // needed.
    Init();
    if (!gameObject().activeInHierarchy() || m_IsPlay || Tweeners.empty() ||
        (Images.empty() && Sprites.empty()))
        return;
    m_IsPlay = true;
    ChangeSize();
    StartCoroutine(Play());
}

engine::Routine MyTweenerActor::Play() {
    while (true) {
        for (engine::UITweener* tweener : Tweeners) {
            tweener->SetEnabled(true);
            // Rewound on every round, so each repeat plays from the beginning.
            tweener->ResetToBeginning();
        }
        ActorObjsSetActive(true);
        co_await Wait(RepeatTime);
        if (!IsLoop) break;
    }
    // Reached only when the effect does not loop or IsLoop has been cleared; the parts stay
    // visible between rounds.
    m_IsPlay = false;
    for (engine::UITweener* tweener : Tweeners) tweener->SetEnabled(false);
    ActorObjsSetActive(false);
}

void MyTweenerActor::ChangeSize() {
    transform().SetLocalScale(engine::Vector3{Size, Size, Size});
}

void MyTweenerActor::ActorObjsSetActive(bool active) {
    if (Sprites.empty()) {
        ImagesSetActive(active);
        return;
    }
    for (engine::UISprite* sprite : Sprites) sprite->gameObject().SetActive(active);
}

void MyTweenerActor::ImagesSetActive(bool active) {
    for (engine::SpriteRenderer* image : Images) image->gameObject().SetActive(active);
}
