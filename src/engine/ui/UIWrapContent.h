#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
class UIPanel;
class UIScrollView;

// A long list shown with a few row objects: the children of this object, spaced itemSize
// apart along the scroll view's axis. Rows that scroll out of one end of the view move to
// the other end and are bound again through the callback, with their real index:
// vertically round(y / itemSize) of the row's local position (0, -1, -2 ... going down),
// horizontally round(x / itemSize) (0, 1, 2 ... going right). With minIndex < maxIndex,
// rows never move past that range, and the scroll view's bounds are the whole range;
// with minIndex == maxIndex the list is endless.
class UIWrapContent : public Behaviour {
public:
    using InitializeItem = std::function<void(GameObject& row, int wrapIndex, int realIndex)>;

    int itemSize() const { return itemSize_; }
    void SetItemSize(int size);
    int minIndex() const { return minIndex_; }
    int maxIndex() const { return maxIndex_; }
    void SetRange(int minIndex, int maxIndex);
    void SetInitializeItem(InitializeItem callback) { initialize_ = std::move(callback); }

    // Lines the rows up from index 0 in their order along the axis and binds them all,
    // then wraps them to where the view is.
    void SortBasedOnScrollMovement();
    // Moves the rows that left the view to the other end and binds the moved ones; a jump
    // of any length lands in one call.
    void WrapContent();
    // Binds every row again at its current real index, moving nothing.
    void RebindAll();
    // Scrolls at once so that the row of that real index (kept in range) is at the top
    // (left) edge of the view, as far as the range allows, and binds the rows.
    void JumpToIndex(int realIndex);

    int RealIndexOf(const GameObject& row) const;
    // The whole range in this object's space, for the scroll view's bounds; nullopt when
    // endless.
    std::optional<Rect> ContentRange() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool horizontal() const;
    bool InRange(int realIndex) const;
    // The centre of the panel's clip rectangle in this object's space.
    std::optional<Vector2> ViewCenter() const;
    void Bind(GameObject& row, int wrapIndex);
    UIScrollView* scrollView() const;

    int itemSize_ = 100;
    int minIndex_ = 0;
    int maxIndex_ = 0;
    InitializeItem initialize_;
    std::optional<Vector2> lastCenter_;
};

}  // namespace engine
