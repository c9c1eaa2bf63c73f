#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class UILabel;

// A scrolling list of paragraphs shown in one label, newest last. The scroll value runs
// from 0 (the top) to 1 (the bottom) and says which line the label starts at; the oldest
// paragraphs go once more than `paragraphHistory` are kept. The label keeps its own text
// until the list first changes.
class UITextList : public Behaviour {
public:
    UILabel* textLabel() const { return textLabel_.get(); }
    void SetTextLabel(UILabel* label);

    int paragraphHistory() const { return paragraphHistory_; }
    void SetParagraphHistory(int count);

    float scrollValue() const { return scrollValue_; }
    void SetScrollValue(float value);

    void Add(std::string_view text);
    void Clear();
    std::size_t paragraphCount() const { return paragraphs_.size(); }
    const std::string& paragraph(std::size_t index) const { return paragraphs_[index]; }

private:
    void Rebuild();

    Ref<UILabel> textLabel_;
    std::deque<std::string> paragraphs_;
    int paragraphHistory_ = 100;
    float scrollValue_ = 0;
};

}  // namespace engine
