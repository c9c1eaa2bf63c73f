#pragma once

struct PoolTemplate;

namespace engine {
class GameObject;
}

// Takes a copy of `pool` from the object pool (which must exist) and places it under `parent`
// on the parent's drawing layer, so the HUD's camera draws it and not the board's.
engine::GameObject* PoolTake(const PoolTemplate& pool, engine::GameObject& parent);
// Gives a pooled HUD object back to the object pool; without a pool it is only hidden.
void PoolReturn(engine::GameObject& object);
// Gives back every shown child of `layer`, the pooled objects placed under it.
void PoolReturnShown(engine::GameObject& layer);
