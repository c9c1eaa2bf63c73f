/*
 * Each localiser joins a shared list when constructed and leaves it when destroyed. LocalSet,
 * which the constructor hands to TableDataManager, walks that list and calls SetText, where Fill
 * chooses the text for `label` and the result is copied to the UILabel.
 */
#include "shell/text/TextLocalizer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace {

// OnLocalChanged: the live localisers, in creation order.
std::vector<TextLocalizer*>& subscribers() {
    static std::vector<TextLocalizer*> list;
    return list;
}

}  // namespace

TextLocalizer::TextLocalizer() {
    subscribers().push_back(this);
    TableDataManager::Instance()->SetLabelRefresher(&TextLocalizer::LocalSet);
}

TextLocalizer::~TextLocalizer() {
    std::erase(subscribers(), this);
}

std::size_t TextLocalizer::SubscriberCount() {
    return subscribers().size();
}

void TextLocalizer::LocalSet() {
    // A copy: a refill may create or destroy localisers.
    const std::vector<TextLocalizer*> list = subscribers();
    for (TextLocalizer* localizer : list) localizer->SetText();
}

void TextLocalizer::SetText() {
    Fill();
    if (auto* shown = gameObject().GetComponent<engine::UILabel>()) shown->SetText(label.text());
}

void TextLocalizer::Fill() {
    const TableDataManager& tables = *TableDataManager::Instance();
    // The first override for the current language wins and bypasses both the table and the format.
    for (const OverrideTextPair& pair : OverrideText) {
        if (pair.targetLanguage == tables.currentLanguage) {
            label.Set(pair.text);
            return;
        }
    }
    const std::string text = tables.GetLocalizeText(TextIndex);
    if (format.empty()) {
        label.Set(text);
        return;
    }
    std::string filled;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Each "{0}" is replaced: with "Lv {0}!" and "5", the match at 3 moves i to 5, the loop
        // steps on to "!", and the result is "Lv 5!".
        if (format.compare(i, 3, "{0}") == 0) {
            filled += text;
            i += 2;
        } else {
            filled += format[i];
        }
    }
    label.Set(filled);
}
