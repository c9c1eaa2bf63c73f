/*
 * Shows a long list through a few child rows by moving them along the scroll axis and binding them
 * again as the view passes. A row's local position decides which item it shows: RealIndexOf rounds
 * it to an index, which Bind hands to the callback, so a row must be positioned before it is
 * bound. Start lays the rows out; after that LateUpdate calls WrapContent whenever the view's
 * centre differs from the last one handled.
 */
#include "engine/ui/UIWrapContent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

// At least 1, because positions are divided by it. Laying the rows out at a new spacing takes a
// call to SortBasedOnScrollMovement.
void UIWrapContent::SetItemSize(int size) {
    itemSize_ = std::max(size, 1);
}

void UIWrapContent::SetRange(int minIndex, int maxIndex) {
    minIndex_ = std::min(minIndex, maxIndex);
    maxIndex_ = std::max(minIndex, maxIndex);
}

UIScrollView* UIWrapContent::scrollView() const {
    return gameObject().GetComponentInParent<UIScrollView>();
}

bool UIWrapContent::horizontal() const {
    const UIScrollView* scroll = scrollView();
    return scroll != nullptr && scroll->movement() == UIScrollView::Movement::Horizontal;
}

// Equal bounds switch the limit off: 3 to 3 accepts every index, not just 3.
bool UIWrapContent::InRange(int realIndex) const {
    return minIndex_ == maxIndex_ || (realIndex >= minIndex_ && realIndex <= maxIndex_);
}

int UIWrapContent::RealIndexOf(const GameObject& row) const {
    const Vector3 p = row.transform().localPosition();
    return static_cast<int>(
        std::lround((horizontal() ? p.x : p.y) / static_cast<float>(itemSize_)));
}

// Rows are centred on their positions, so the range reaches half an item past its first and last
// rows: -9 to 0 at size 100 spans -950 to 50.
std::optional<Rect> UIWrapContent::ContentRange() const {
    if (minIndex_ == maxIndex_) return std::nullopt;
    const float size = static_cast<float>(itemSize_);
    const float from = static_cast<float>(minIndex_) * size - size * 0.5f;
    const float length = static_cast<float>(maxIndex_ - minIndex_ + 1) * size;
    if (horizontal()) return Rect{from, 0, length, 0};
    return Rect{0, from, 0, length};
}

std::optional<Vector2> UIWrapContent::ViewCenter() const {
    const UIPanel* panel = UIPanel::Find(gameObject());
    if (panel == nullptr) return std::nullopt;
    const Rect clip = panel->finalClipRect();
    const Vector3 world = panel->transform().TransformPoint(
        {clip.x + clip.width * 0.5f, clip.y + clip.height * 0.5f, 0});
    return transform().InverseTransformPoint(world).xy();
}

// A row out of range is deactivated but stays a child, so it still counts towards the span in
// WrapContent and can come back later.
void UIWrapContent::Bind(GameObject& row, int wrapIndex) {
    const int realIndex = RealIndexOf(row);
    // A row past the end of a short list has nothing to show.
    const bool inRange = InRange(realIndex);
    if (row.activeSelf() != inRange) row.SetActive(inRange);
    if (inRange && initialize_) initialize_(row, wrapIndex, realIndex);
}

void UIWrapContent::SortBasedOnScrollMovement() {
    // Collected before the loop below, since SetSiblingIndex changes the child order.
    std::vector<GameObject*> rows;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        rows.push_back(gameObject().GetChild(i));
    const bool across = horizontal();
    // Vertical lists sort by falling y, so the top row comes first; rows at equal positions keep
    // their sibling order.
    std::stable_sort(rows.begin(), rows.end(), [across](const GameObject* a, const GameObject* b) {
        const Vector3 pa = a->transform().localPosition(), pb = b->transform().localPosition();
        return across ? pa.x < pb.x : pa.y > pb.y;
    });
    const float size = static_cast<float>(itemSize_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float offset = static_cast<float>(i) * size;
        rows[i]->transform().SetLocalPosition(across ? Vector3{offset, 0, 0}
                                                     : Vector3{0, -offset, 0});
        rows[i]->SetSiblingIndex(static_cast<int>(i));
    }
    // WrapContent binds only the rows it moves, so all of them are bound here first.
    RebindAll();
    WrapContent();
}

void UIWrapContent::WrapContent() {
    const std::optional<Vector2> center = ViewCenter();
    if (!center) return;
    // Stored even when there are no rows, so LateUpdate stays idle until the view moves.
    lastCenter_ = center;
    const std::size_t count = gameObject().childCount();
    if (count == 0) return;
    const bool across = horizontal();
    // Five rows of 100 give a span of 500, and a row may lie up to 250 from the view's centre.
    // With the view at -260, a row at 0 is 260 away, so it moves to -500 and becomes index -5.
    const float span = static_cast<float>(itemSize_) * static_cast<float>(count);
    const float extents = span * 0.5f;
    const float viewAt = across ? center->x : center->y;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& row = *gameObject().GetChild(i);
        Vector3 p = row.transform().localPosition();
        float& at = across ? p.x : p.y;
        bool moved = false;
        // Rows that fell behind one end go round to the other, as often as a jump needs.
        while (at - viewAt < -extents) {
            const int next =
                static_cast<int>(std::lround((at + span) / static_cast<float>(itemSize_)));
            // A step that would leave the range is not taken; the row stays put even though it is
            // out of view.
            if (!InRange(next)) break;
            at += span;
            moved = true;
        }
        while (at - viewAt > extents) {
            const int next =
                static_cast<int>(std::lround((at - span) / static_cast<float>(itemSize_)));
            if (!InRange(next)) break;
            at -= span;
            moved = true;
        }
        if (!moved) continue;
        row.transform().SetLocalPosition(p);
        Bind(row, static_cast<int>(i));
    }
}

void UIWrapContent::RebindAll() {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        Bind(*gameObject().GetChild(i), static_cast<int>(i));
}

void UIWrapContent::JumpToIndex(int realIndex) {
    UIScrollView* scroll = scrollView();
    const UIPanel* panel = UIPanel::Find(gameObject());
    if (scroll == nullptr || panel == nullptr) return;
    if (minIndex_ != maxIndex_) realIndex = std::clamp(realIndex, minIndex_, maxIndex_);
    const bool across = horizontal();
    const float size = static_cast<float>(itemSize_);
    // Where the row would be and where it should be, in the panel's space.
    const Vector3 rowLocal =
        across ? Vector3{realIndex * size, 0, 0} : Vector3{0, realIndex * size, 0};
    const Vector3 rowInPanel =
        panel->transform().InverseTransformPoint(transform().TransformPoint(rowLocal));
    const Rect clip = panel->finalClipRect();
    // The row's centre belongs half an item inside the left or top edge: with a clip from -300 to
    // 300 and size 100, the target y is 250.
    Vector3 move;
    if (across) {
        move.x = clip.x + size * 0.5f - rowInPanel.x;
    } else {
        move.y = clip.y + clip.height - size * 0.5f - rowInPanel.y;
    }
    scroll->StopMoving();
    // The offset was measured in the panel's space; its local scale turns it into units of the
    // panel's parent.
    const Vector3 scale = panel->transform().localScale();
    scroll->MoveRelative({move.x * scale.x, move.y * scale.y, 0});
    if (scroll->restrictWithinPanel()) scroll->RestrictWithinBounds(true);
    // Comes after the bounds correction, which can shift the view once more.
    WrapContent();
}

void UIWrapContent::Start() {
    SortBasedOnScrollMovement();
}

void UIWrapContent::LateUpdate() {
    const std::optional<Vector2> center = ViewCenter();
    if (center && (!lastCenter_ || *center != *lastCenter_)) WrapContent();
}

}  // namespace engine
