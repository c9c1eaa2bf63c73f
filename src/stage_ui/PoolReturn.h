#pragma once

namespace engine {
class GameObject;
}

// Gives a pooled HUD object back to the object pool; without a pool it is only hidden.
void PoolReturn(engine::GameObject& object);
