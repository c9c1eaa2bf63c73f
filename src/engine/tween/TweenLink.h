#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/IColorTarget.h"

namespace engine {

// Ties a tween to its target: the key that kill-by-target matches and the lifetime token
// that kills the tween when the target is destroyed. A transform stands for its game
// object, and a polymorphic target is keyed by its most-derived address, so a widget
// reached as a component or as a colour target is the same target.
struct TweenLink {
    const void* key = nullptr;
    std::weak_ptr<const void> lifetime;
    bool tracked = false;
};

template <class T>
const void* TweenKeyOf(const T& target) {
    static_assert(!std::is_pointer_v<T>, "pass the target itself, not a pointer to it");
    if constexpr (std::is_same_v<T, Transform>) {
        return dynamic_cast<const void*>(&target.gameObject());
    } else {
        static_assert(std::is_polymorphic_v<T>, "a tween target is an Object or IColorTarget");
        return dynamic_cast<const void*>(&target);
    }
}

template <class T>
TweenLink TweenLinkOf(const T& target) {
    if constexpr (std::is_same_v<T, Transform>) {
        return {TweenKeyOf(target), target.gameObject().lifetime(), true};
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return {TweenKeyOf(target), target.lifetime(), true};
    } else {
        static_assert(std::is_base_of_v<IColorTarget, T>,
                      "a tween target is a Transform, an Object or an IColorTarget");
        return {TweenKeyOf(target), target.tweenLifetime(), true};
    }
}

}  // namespace engine
