/*
 * Builds a two-button text window in Awake and captions it in Init. A caller hands over the text,
 * the two actions and the yes/no choice with notice_setting, which has to come before Init for the
 * captions to follow that choice. Both buttons leave through Parent_Pop, whose ComeBackGame
 * shrinks the popup and then pops it.
 */
#include "popups/NoticePop.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "popups/Parent_Pop.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"

namespace {

constexpr int kTitleRow = 190;
constexpr int kOkRow = 10;

}  // namespace

void NoticePop::Awake() {
    Build();
}

void NoticePop::Build() {
    engine::GameObject& self = gameObject();
    PopupWidgets::AddWindow(self, {560, 460});
    title_txt = PopupWidgets::AddTitle(self, "title_txt", 48, 170);
    notice_txt = PopupWidgets::AddText(self, "notice_txt", 34, {0, 40});
    notice_txt->SetMaxWidth(480);
    m_OkLabel =
        PopupWidgets::AddCaptionButton(self, "ButtonClick", "frame_green", {200, 96}, {110, -140});
    m_CancelLabel =
        PopupWidgets::AddCaptionButton(self, "ExitClick", "frame_orange", {200, 96}, {-110, -140});
    PopupWidgets::StyleButtonLabels(self);
    engine::UIButton::SetHandlerInChildren(self, [this](const std::string& name) {
        if (name == "ButtonClick") ButtonClick();
        if (name == "ExitClick") ExitClick();
    });
}

void NoticePop::Init() {
    title_txt->SetText(PopupWidgets::Text(kTitleRow));
    m_OkLabel->SetText(PopupWidgets::Text(m_YesNo ? TextRows::Yes : kOkRow));
    m_CancelLabel->SetText(PopupWidgets::Text(m_YesNo ? TextRows::No : TextRows::Close));
}

void NoticePop::notice_setting(std::string notice, std::function<void()> action,
                               std::function<void()> _cancelAction, bool yesNo) {
    notice_txt->SetText(std::move(notice));
    button_action = std::move(action);
    Cancel_action = std::move(_cancelAction);
    m_YesNo = yesNo;
}

void NoticePop::ButtonClick() {
    // A popup without a closer counts as closing too, so past this check the GetComponent below
    // cannot return null.
    if (Parent_Pop::Closing(gameObject())) return;
    // The closing starts first, so the action runs while the popup is shrinking and a second tap
    // is already refused.
    GetComponent<Parent_Pop>()->ComeBackGame();
    if (button_action) button_action();
}

void NoticePop::ExitClick() {
    if (Parent_Pop::Closing(gameObject())) return;
    // Here the action runs before the closing starts, the other way round from ButtonClick.
    if (Cancel_action) Cancel_action();
    GetComponent<Parent_Pop>()->ComeBackGame();
}
