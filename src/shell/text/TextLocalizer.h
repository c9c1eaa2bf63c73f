#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/TableDataManager.h"
#include "engine/core/Behaviour.h"
#include "shell/text/LabelText.h"

// Fills the label beside it (and the UILabel on its object, when there is one) with one row of the
// text table in the current language and refills it on every language change, active or not.
class TextLocalizer : public engine::Behaviour {
public:
    struct OverrideTextPair {
        TableDataManager::Language targetLanguage = TableDataManager::Language::KO;
        std::string text;
    };

    int TextIndex = 0;
    std::string format;  // "{0}" stands for the table text; empty: the text alone
    std::vector<OverrideTextPair> OverrideText;
    LabelText label;

    TextLocalizer();
    ~TextLocalizer() override;

    void SetText();
    void ReSetText() { SetText(); }
    // Raises the language change for every live localiser.
    static void LocalSet();
    static std::size_t SubscriberCount();

protected:
    void OnEnable() override { SetText(); }

private:
    // Puts the text of the current language into `label`.
    void Fill();
};
