/*
 * Builds UI objects in code. AddChild makes the object and passes on the parent's layer; the other
 * Add helpers put a component on such a child and set it up. CreateRoot supplies the top object
 * with its camera, and AddButton combines the sprite and label helpers.
 */
#include "engine/ui/UITools.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/view/BoxCollider2D.h"
#include "engine/view/Camera.h"
#include "engine/view/Layers.h"

namespace engine {

GameObject* UITools::CreateRoot(std::string name) {
    GameObject* root = GameObject::Create(std::move(name));
    // Set before the camera child is made, because AddChild copies the layer at that moment.
    root->SetLayer(Layers::UI);
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    GameObject* cameraObject = AddChild(*root, "Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(1);
    camera->SetCullingMask(Layers::Mask(Layers::UI));
    camera->SetDepth(10);
    camera->SetClearFlags(CameraClear::Nothing);
    return root;
}

Camera* UITools::CameraOf(const GameObject& root) {
    // Found by the name CreateRoot gives it, so renaming that child makes this return null.
    GameObject* cameraObject = root.FindChild("Camera");
    return cameraObject != nullptr ? cameraObject->GetComponent<Camera>() : nullptr;
}

GameObject* UITools::AddChild(GameObject& parent, std::string name) {
    GameObject* child = GameObject::Create(std::move(name), &parent);
    child->SetLayer(parent.layer());
    return child;
}

UIPanel* UITools::AddPanel(GameObject& parent, std::string name, int depth) {
    auto* panel = AddChild(parent, std::move(name))->AddComponent<UIPanel>();
    panel->SetDepth(depth);
    return panel;
}

UISprite* UITools::AddSprite(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                             int depth) {
    auto* widget = AddChild(parent, std::move(name))->AddComponent<UISprite>();
    widget->SetSprite(std::move(sprite));
    widget->SetSize(size);
    widget->SetDepth(depth);
    return widget;
}

UILabel* UITools::AddLabel(GameObject& parent, std::string name, std::string text, int fontSize,
                           int depth) {
    auto* label = AddChild(parent, std::move(name))->AddComponent<UILabel>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    label->SetDepth(depth);
    return label;
}

UIButton* UITools::AddButton(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                             int depth, std::string caption) {
    UISprite* background = AddSprite(parent, std::move(name), std::move(sprite), size, depth);
    // Nine-slicing keeps the sprite's borders from stretching with the button's size.
    background->SetType(UISpriteType::Sliced);
    GameObject& object = background->gameObject();
    object.AddComponent<BoxCollider2D>();
    if (!caption.empty()) {
        // A height of 50 gives a font size of 20; a height of 20 would give 8 and is raised to 12.
        // The label may take up 90% of the button's width before it shrinks.
        const int fontSize = static_cast<int>(std::max(12.0f, size.y * 0.4f));
        AddLabel(object, "Label", std::move(caption), fontSize, depth + 1)
            ->SetShrinkWidth(static_cast<int>(size.x * 0.9f));
    }
    // Added last, so the sprite and the collider are already on the object when the button is
    // created.
    return object.AddComponent<UIButton>();
}

}  // namespace engine
