#pragma once

#include <type_traits>

#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class Item;

// Tweens on what the view shows of a piece (its place, scale, stretch and turn) or of a panel
// (its scale, a glow). Each runs from the value given to the value given, so a tween placed
// later in a sequence does not depend on when it starts, and each dies unseen with its piece
// or panel. Sequences are linked to the running stage: its end kills them without callbacks.
namespace BoardTweens {

engine::Tween Move(Item& piece, engine::Vector3 from, engine::Vector3 to, float seconds);
// `field` is one of the float looks of a piece (m_Scale, m_StretchX, m_StretchY, m_Angle) or
// of a panel.
template <class P>
engine::Tween Drive(std::type_identity_t<P>& target, float P::*field, float from, float to,
                    float seconds) {
    return engine::Tween::Value(from, to, seconds,
                                [&target, field](float value) { target.*field = value; })
        .SetTarget(target)
        .SetEase(engine::Ease::Linear);
}

engine::Sequence StageSequence();
// Plays the sequence; without a host to run the frames on (logic-only use) it ends at once,
// its callbacks in order.
void Play(engine::Sequence sequence, bool hosted);

}  // namespace BoardTweens
