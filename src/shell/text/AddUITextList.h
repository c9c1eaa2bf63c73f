#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UITextList;
}

// Adds the text its list's label had when the screen was built to the list, as a new
// paragraph, each time the list is shown, and scrolls the list to the top.
class AddUITextList : public engine::Behaviour {
public:
    engine::UITextList* m_UITextList = nullptr;
    std::string m_Text;

protected:
    void Awake() override;
    void OnEnable() override;
};
