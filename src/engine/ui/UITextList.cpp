/*
 * Keeps a limited queue of paragraphs and, after each change, sets the label to their lines from
 * the scrolled position to the end.
 */
#include "engine/ui/UITextList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/UILabel.h"

namespace engine {

void UITextList::SetTextLabel(UILabel* label) {
    textLabel_ = label;
}

void UITextList::SetParagraphHistory(int count) {
    // At least one is kept, so Add never drops the paragraph it has just added.
    paragraphHistory_ = std::max(count, 1);
    while (static_cast<int>(paragraphs_.size()) > paragraphHistory_) paragraphs_.pop_front();
    Rebuild();
}

void UITextList::SetScrollValue(float value) {
    scrollValue_ = Mathf::Clamp01(value);
    Rebuild();
}

void UITextList::Add(std::string_view text) {
    paragraphs_.emplace_back(text);
    while (static_cast<int>(paragraphs_.size()) > paragraphHistory_) paragraphs_.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    paragraphs_.clear();
    Rebuild();
}

void UITextList::Rebuild() {
    UILabel* label = textLabel_.get();
    if (label == nullptr) return;
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs_) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = paragraph.find('\n', start);
            // On the last line `end` is npos, and the huge count makes substr take the rest. An
            // empty paragraph still gives one empty line.
            lines.push_back(paragraph.substr(start, end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    // With five lines, a scroll value of 0.5 gives 0.5 * 4 = 2, the third line. Without lines,
    // size() - 1 would wrap around.
    const std::size_t first =
        lines.empty() ? 0
                      : static_cast<std::size_t>(std::lround(scrollValue_ * (lines.size() - 1)));
    std::string shown;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) shown += '\n';
        shown += lines[i];
    }
    label->SetText(shown);
}

}  // namespace engine
