/*
 * Keeps every living toggle in one static list, through which a grouped toggle that goes on
 * switches off the others before it reports its own change.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>
#include <vector>

#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Created on first use, so it is ready even for a toggle built during static initialization.
std::vector<UIToggle*>& All() {
    static std::vector<UIToggle*> toggles;
    return toggles;
}

}  // namespace

UIToggle::UIToggle() {
    All().push_back(this);
}

UIToggle::~UIToggle() {
    std::erase(All(), this);
}

void UIToggle::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    if (value_ && group_ != 0) {
        // Copied: callbacks may add or remove toggles.
        const std::vector<UIToggle*> toggles = All();
        // Switching off never enters this branch again, so the recursion is one level deep. The
        // others' callbacks run before this toggle's.
        for (UIToggle* other : toggles)
            if (other != this && other->group_ == group_) other->SetValue(false);
    }
    ShowCheck();
    if (onChange) {
        // Called through a copy, so the callback may replace onChange while it runs.
        const auto changed = onChange;
        changed(value_);
    }
}

void UIToggle::SetCheckWidget(UIWidget* widget) {
    check_ = Ref<UIWidget>(widget);
    ShowCheck();
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* toggle : All())
        if (toggle->group_ == group && toggle->value_) return toggle;
    return nullptr;
}

void UIToggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable_) return;
    if (value_ && group_ != 0 && !optionCanBeNone_) return;
    SetValue(!value_);
}

void UIToggle::ShowCheck() {
    if (UIWidget* check = check_.get()) check->SetAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace engine
