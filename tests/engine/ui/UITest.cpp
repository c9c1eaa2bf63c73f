/*
 * Builds the scene the UI tests share, a background camera and a UI root, and makes the plain
 * coloured sprites they probe.
 */
#include "UITest.h"

#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"

namespace engine::test {

void UITest::SetUp() {
    SceneTest::SetUp();
    auto* world = GameObject::Create("WorldCamera")->AddComponent<Camera>();
    world->SetCullingMask(Layers::Mask(Layers::Default));
    // Pixel checks compare against this same constant to tell empty screen from drawn content.
    world->SetBackgroundColor(kBackground);
    root_ = UITools::CreateRoot();
}

UISprite* UITest::Solid(GameObject& parent, const std::string& name, Color color, Vector2 center,
                        Vector2 size, int depth, bool collider) {
    UISprite* sprite = UITools::AddSprite(parent, name, "white", size, depth);
    sprite->SetColor(color);
    sprite->transform().SetLocalPosition(center);
    if (collider) sprite->gameObject().AddComponent<BoxCollider2D>();
    return sprite;
}

}  // namespace engine::test
