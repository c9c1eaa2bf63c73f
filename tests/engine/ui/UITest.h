#pragma once

#include <string>

#include "SceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine::test {

// A UI root over a world camera that clears to kBackground. Under the root one unit is one
// screen pixel, with (0, 0) at the centre of the 720 x 1280 screen and y up.
class UITest : public SceneTest {
protected:
    static constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

    void SetUp() override;

    // A "white" sprite tinted `color`, optionally touchable.
    UISprite* Solid(GameObject& parent, const std::string& name, Color color, Vector2 center,
                    Vector2 size, int depth, bool collider = true);
    static Vector2 ScreenOf(Vector2 ui) { return {360 + ui.x, 640 - ui.y}; }

    GameObject* root_ = nullptr;
};

}  // namespace engine::test
