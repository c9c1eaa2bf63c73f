#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class UILabel;

// A one-line numeric entry field: a click selects it, and while selected the keyboard's
// digits, '.', '-' and backspace edit its value; Return submits it and Escape or a click
// elsewhere (selecting another field) ends the editing. The value is shown on its label.
// Needs a collider to be clicked.
class UIInput : public Behaviour, public IPointerHandler {
public:
    ~UIInput() override;

    const std::string& value() const { return value_; }
    void SetValue(std::string_view value);
    UILabel* label() const { return label_.get(); }
    void SetLabel(UILabel* label);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 1 ? 1 : limit; }

    // The field being edited, if any.
    static UIInput* selection();
    bool isSelected() const { return selection() == this; }
    void SetSelected(bool selected);

    std::function<void(const std::string& value)> onSubmit;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Type(char c);
    void Show();

    std::string value_;
    Ref<UILabel> label_;
    int characterLimit_ = 12;
};

}  // namespace engine
