/*
 * Turns pointer events and the interactable flag into one of four states and shows that state on
 * the target widget. The pointer handlers keep pressed_ and hovered_ up to date even while the
 * button is disabled, and SetState hands over to Apply, which changes the target. Capture reads
 * the target's own colour and sprite before the first change, so each state is worked out from
 * those and not from an already tinted widget.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine {

void UIButton::SetHandlerInChildren(GameObject& root, const ClickHandler& handler) {
    for (UIButton* button : root.GetComponentsInChildren<UIButton>(true))
        button->SetHandler(handler);
}

UIWidget* UIButton::target() const {
    return targetSet_ ? target_.get() : GetComponent<UIWidget>();
}

void UIButton::SetTarget(UIWidget* target) {
    target_ = Ref<UIWidget>(target);
    targetSet_ = true;
    // Makes the next Capture read the new target's colour.
    captured_ = false;
    Apply();
}

void UIButton::SetHoverTint(Color tint) {
    hoverTint_ = tint;
    Apply();
}

void UIButton::SetPressedTint(Color tint) {
    pressedTint_ = tint;
    Apply();
}

void UIButton::SetDisabledTint(Color tint) {
    disabledTint_ = tint;
    Apply();
}

Color UIButton::defaultColor() {
    Capture();
    return defaultColor_;
}

void UIButton::SetDefaultColor(Color color) {
    // Captures first, or a later Capture would overwrite the given colour with the target's.
    Capture();
    defaultColor_ = color;
    Apply();
}

const std::string& UIButton::normalSprite() {
    Capture();
    return normalSprite_;
}

void UIButton::SetNormalSprite(std::string name) {
    Capture();
    normalSprite_ = std::move(name);
    Apply();
}

void UIButton::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Disabled wins over pressed, and pressed over hover. A button made interactable while held
    // down shows Pressed at once.
    SetState(!interactable_ ? State::Disabled
             : pressed_     ? State::Pressed
             : hovered_     ? State::Hover
                            : State::Normal);
}

void UIButton::Click() {
    if (!interactable_ || !isActiveAndEnabled() || !handler_) return;
    // The handler may replace itself or destroy the button.
    const ClickHandler handler = handler_;
    handler(gameObject().name());
}

void UIButton::OnPointerDown(const PointerEvent& /*event*/) {
    pressed_ = true;
    if (interactable_) SetState(State::Pressed);
}

void UIButton::OnPointerUp(const PointerEvent& /*event*/) {
    pressed_ = false;
    if (interactable_) SetState(hovered_ ? State::Hover : State::Normal);
}

void UIButton::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void UIButton::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered_ = true;
    // OnPointerExit leaves pressed_ set, so coming back before the release shows Pressed again.
    if (interactable_) SetState(pressed_ ? State::Pressed : State::Hover);
}

void UIButton::OnPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
    // A finger sliding off a pressed button shows it released.
    if (interactable_) SetState(State::Normal);
}

void UIButton::OnEnable() {
    SetState(interactable_ ? State::Normal : State::Disabled);
}

void UIButton::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    SetState(interactable_ ? State::Normal : State::Disabled);
}

void UIButton::Capture() {
    if (captured_) return;
    UIWidget* widget = target();
    // captured_ stays false here, so a widget that turns up later is still read.
    if (widget == nullptr) return;
    captured_ = true;
    defaultColor_ = widget->color();
    if (const auto* sprite = dynamic_cast<const UISprite*>(widget))
        normalSprite_ = sprite->spriteName();
}

void UIButton::SetState(State state) {
    state_ = state;
    Apply();
}

void UIButton::Apply() {
    // Until the button first leaves its normal state there is nothing to restore, so the
    // target may still be set up freely after the button is added.
    if (!captured_ && state_ == State::Normal) return;
    Capture();
    UIWidget* widget = target();
    if (widget == nullptr) return;
    Color tint = Color::white();
    const std::string* sprite = &normalSprite_;
    switch (state_) {
        case State::Normal:
            break;
        case State::Hover:
            tint = hoverTint_, sprite = &hoverSprite_;
            break;
        case State::Pressed:
            tint = pressedTint_, sprite = &pressedSprite_;
            break;
        case State::Disabled:
            tint = disabledTint_, sprite = &disabledSprite_;
            break;
    }
    // Starts from the stored colour, so tints do not pile up: a white target shows 0.72 on every
    // press and 1 again in Normal.
    widget->SetColor(defaultColor_ * tint);
    // Falling back to the normal sprite also undoes the swap made by an earlier state.
    if (sprite->empty()) sprite = &normalSprite_;
    if (auto* target = dynamic_cast<UISprite*>(widget); target && !sprite->empty())
        target->SetSprite(*sprite);
}

}  // namespace engine
