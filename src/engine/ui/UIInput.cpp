/*
 * Edits a short string from the keys polled in Update while the field is selected. The selection
 * is one pointer shared by all fields, so selecting a field ends the editing of another without
 * notifying it. Typing, erasing and SetValue each pass the new value to the label through Show.
 */
#include "engine/ui/UIInput.h"

#include <SDL.h>

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"

namespace engine {
namespace {

UIInput*& selected() {
    static UIInput* field = nullptr;
    return field;
}

// The character a key types, or 0.
char Typed(SDL_Keycode key) {
    // SDL numbers the keypad keys 1 to 9 and then 0, so keypad 0 needs its own test.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<char>('0' + (key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<char>('1' + (key - SDLK_KP_1));
    if (key == SDLK_KP_0) return '0';
    if (key == SDLK_PERIOD || key == SDLK_KP_PERIOD) return '.';
    if (key == SDLK_MINUS || key == SDLK_KP_MINUS) return '-';
    return 0;
}

// Each key here needs a character in Typed, or Update would append a zero character.
constexpr SDL_Keycode kTypingKeys[] = {
    SDLK_0,    SDLK_1,    SDLK_2,      SDLK_3,         SDLK_4,     SDLK_5,
    SDLK_6,    SDLK_7,    SDLK_8,      SDLK_9,         SDLK_KP_0,  SDLK_KP_1,
    SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,   SDLK_KP_5,      SDLK_KP_6,  SDLK_KP_7,
    SDLK_KP_8, SDLK_KP_9, SDLK_PERIOD, SDLK_KP_PERIOD, SDLK_MINUS, SDLK_KP_MINUS};

}  // namespace

UIInput::~UIInput() {
    // The shared pointer does not own the field and would dangle if left set.
    if (selected() == this) selected() = nullptr;
}

UIInput* UIInput::selection() {
    return selected();
}

void UIInput::SetSelected(bool selectedNow) {
    if (selectedNow) {
        selected() = this;
    } else if (selected() == this) {
        selected() = nullptr;
    }
}

void UIInput::SetValue(std::string_view value) {
    // The limit is kept at 1 or more, so the cast cannot wrap round.
    value_ = std::string(value.substr(0, static_cast<std::size_t>(characterLimit_)));
    Show();
}

void UIInput::SetLabel(UILabel* label) {
    label_ = label;
    Show();
}

void UIInput::Show() {
    if (UILabel* label = label_.get()) label->SetText(value_);
}

void UIInput::Type(char c) {
    if (static_cast<int>(value_.size()) >= characterLimit_) return;
    value_.push_back(c);
    Show();
}

void UIInput::OnPointerClick(const PointerEvent&) {
    SetSelected(true);
}

void UIInput::OnDisable() {
    SetSelected(false);
}

void UIInput::Update() {
    if (!isSelected()) return;
    for (SDL_Keycode key : kTypingKeys) {
        if (Input::GetKeyDown(key)) Type(Typed(key));
    }
    if (Input::GetKeyDown(SDLK_BACKSPACE) && !value_.empty()) {
        value_.pop_back();
        Show();
    }
    if (Input::GetKeyDown(SDLK_ESCAPE)) SetSelected(false);
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER)) {
        // Deselects before the callback, so a field that the callback selects stays selected.
        SetSelected(false);
        if (onSubmit) {
            const auto submit = onSubmit;
            submit(value_);
        }
    }
}

}  // namespace engine
