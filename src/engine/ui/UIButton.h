#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class GameObject;
class UIWidget;

// A clickable widget. A click calls the button's handler with the button object's name,
// so one screen handler can serve all its buttons by name:
//
//     UIButton::SetHandlerInChildren(*screenRoot, [this](const std::string& name) {
//         if (name == "CloseButton") Close();
//     });
//
// While pressed, hovered or not interactable, the target widget (the widget on the
// button's object unless set) is tinted by the state's tint times its own colour, and a
// UISprite target shows the state's sprite when one is given. Needs a collider to be hit.
class UIButton : public Behaviour, public IPointerHandler {
public:
    using ClickHandler = std::function<void(const std::string& buttonName)>;
    enum class State { Normal, Hover, Pressed, Disabled };

    void SetHandler(ClickHandler handler) { handler_ = std::move(handler); }
    bool hasHandler() const { return static_cast<bool>(handler_); }
    // Gives every button on the object and below it, inactive ones included, the handler.
    static void SetHandlerInChildren(GameObject& root, const ClickHandler& handler);

    UIWidget* target() const;
    void SetTarget(UIWidget* target);

    Color hoverTint() const { return hoverTint_; }
    void SetHoverTint(Color tint);
    Color pressedTint() const { return pressedTint_; }
    void SetPressedTint(Color tint);
    Color disabledTint() const { return disabledTint_; }
    void SetDisabledTint(Color tint);
    // The target's own colour, which the tints multiply; taken from it when first needed.
    Color defaultColor();
    void SetDefaultColor(Color color);

    // Sprites per state; an empty one leaves the sprite as it is. The normal sprite is
    // taken from the target sprite when first needed.
    const std::string& normalSprite();
    void SetNormalSprite(std::string name);
    void SetHoverSprite(std::string name) { hoverSprite_ = std::move(name); }
    void SetPressedSprite(std::string name) { pressedSprite_ = std::move(name); }
    void SetDisabledSprite(std::string name) { disabledSprite_ = std::move(name); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    State state() const { return state_; }

    // What a click does: calls the handler with the object's name, when interactable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Capture();
    void SetState(State state);
    void Apply();

    ClickHandler handler_;
    Ref<UIWidget> target_;
    bool targetSet_ = false;
    bool captured_ = false;
    Color defaultColor_ = Color::white();
    Color hoverTint_ = Color::white();
    Color pressedTint_{0.72f, 0.72f, 0.72f, 1};
    Color disabledTint_{0.5f, 0.5f, 0.5f, 1};
    std::string normalSprite_;
    std::string hoverSprite_;
    std::string pressedSprite_;
    std::string disabledSprite_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    State state_ = State::Normal;
};

}  // namespace engine
