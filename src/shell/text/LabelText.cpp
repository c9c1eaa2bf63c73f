/*
 * Converts the text in a single pass and keeps only the converted form.
 */
#include "shell/text/LabelText.h"

bool LabelText::Set(std::string_view text) {
    if (text == text_) return false;
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds check leaves a lone backslash at the end as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            shown += '\n';
            ++i;
        } else {
            shown += text[i];
        }
    }
    text_ = std::move(shown);
    return true;
}
