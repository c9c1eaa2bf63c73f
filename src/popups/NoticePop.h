#pragma once

#include <functional>
#include <string>

#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The notice popup: a text with an OK button and a close button; either may carry an
// action. Used as the yes/no confirmation too (with `yesNo`).
class NoticePop : public BackClickPop {
public:
    void Init() override;
    // Keeps the text and both actions (either may be empty) until the next setting.
    void notice_setting(std::string notice, std::function<void()> action,
                        std::function<void()> _cancelAction, bool yesNo = false);
    void ButtonClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

    engine::UILabel* notice_txt = nullptr;
    engine::UILabel* title_txt = nullptr;
    std::function<void()> button_action;
    std::function<void()> Cancel_action;

protected:
    void Awake() override;

private:
    void Build();
    engine::UILabel* m_OkLabel = nullptr;
    engine::UILabel* m_CancelLabel = nullptr;
    bool m_YesNo = false;
};
