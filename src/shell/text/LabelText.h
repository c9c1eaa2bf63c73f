#pragma once

#include <string>
#include <string_view>

// The text a label shows: setting it turns every backslash-n pair into a line break.
class LabelText {
public:
    // False when the text was already shown and nothing changed.
    bool Set(std::string_view text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};
