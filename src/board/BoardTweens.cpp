/*
 * Builds tweens that write straight into a piece, and sequences tied to one shared anchor, whose
 * tweens are killed when the stage generation ends.
 */
#include "board/BoardTweens.h"

#include "board/StageLifetime.h"
#include "board/items/Item.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace {

// What the stage's sequences are linked to, so that one kill ends them all.
struct StageAnchor final : engine::Object {};

// Both statics are made on first use. The subscription has to stay held, since StageLifetime keeps
// only a weak reference to it.
StageAnchor& Anchor() {
    static StageAnchor anchor;
    static const StageLifetime::Subscription end =
        StageLifetime::OnEnd([] { engine::Tweens::Kill(anchor); });
    return anchor;
}

}  // namespace

engine::Tween BoardTweens::Move(Item& piece, engine::Vector3 from, engine::Vector3 to,
                                float seconds) {
    return engine::Tween::Value(from, to, seconds,
                                [&piece](engine::Vector3 at) { piece.m_Position = at; })
        .SetTarget(piece)
        .SetEase(engine::Ease::Linear);
}

engine::Sequence BoardTweens::StageSequence() {
    return engine::Sequence::Create().SetTarget(Anchor());
}

void BoardTweens::Play(engine::Sequence sequence, bool hosted) {
    if (!hosted) sequence.Complete();
}
