#include "shell/text/AddUITextList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITextList.h"

void AddUITextList::Awake() {
    m_UITextList = gameObject().GetComponent<engine::UITextList>();
    if (m_UITextList != nullptr && m_UITextList->textLabel() != nullptr)
        m_Text = m_UITextList->textLabel()->text();
}

// Awake runs right before the first activation, so the first show adds the text once.
void AddUITextList::OnEnable() {
    if (m_UITextList == nullptr) return;
    m_UITextList->SetScrollValue(0);
    m_UITextList->Add(m_Text);
}
