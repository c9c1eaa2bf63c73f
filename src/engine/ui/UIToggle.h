#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class UIWidget;

// A switch that flips on click and shows its check widget only while on. Toggles of the
// same non-zero group act as radio buttons: switching one on switches the others off,
// and clicking the one that is on keeps it on unless the group may have none.
class UIToggle : public Behaviour, public IPointerHandler {
public:
    UIToggle();
    ~UIToggle() override;

    bool value() const { return value_; }
    void SetValue(bool value);
    int group() const { return group_; }
    void SetGroup(int group) { group_ = group; }
    bool optionCanBeNone() const { return optionCanBeNone_; }
    void SetOptionCanBeNone(bool allowed) { optionCanBeNone_ = allowed; }
    void SetCheckWidget(UIWidget* widget);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // After every change of value.
    std::function<void(bool value)> onChange;

    // The toggle of the group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowCheck();

    bool value_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    bool interactable_ = true;
    Ref<UIWidget> check_;
};

}  // namespace engine
