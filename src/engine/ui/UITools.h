#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class GameObject;
class UIButton;
class UILabel;
class UIPanel;
class UISprite;

// Shorthands for screen builders. Every object made here takes its parent's layer, so a
// UI camera sees it.
class UITools {
public:
    // A UIRoot on layer UI with a panel of depth 0 and, as its child "Camera", a UI camera
    // (orthographic size 1, culling mask UI, depth 10, no clear) that draws over the world.
    static GameObject* CreateRoot(std::string name = "UI Root");
    static Camera* CameraOf(const GameObject& root);

    static GameObject* AddChild(GameObject& parent, std::string name);
    static UIPanel* AddPanel(GameObject& parent, std::string name, int depth);
    static UISprite* AddSprite(GameObject& parent, std::string name, std::string sprite,
                               Vector2 size, int depth);
    static UILabel* AddLabel(GameObject& parent, std::string name, std::string text, int fontSize,
                             int depth);
    // A sprite with a collider and a button; with a caption, a centred child label
    // "Label" one depth above it.
    static UIButton* AddButton(GameObject& parent, std::string name, std::string sprite,
                               Vector2 size, int depth, std::string caption = {});
};

}  // namespace engine
