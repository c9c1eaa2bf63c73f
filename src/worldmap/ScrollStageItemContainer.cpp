/*
 * Gives bounds-checked access to the cells of one row and drives its background and prepare board,
 * either of which may be null and is then skipped.
 */
#include "worldmap/ScrollStageItemContainer.h"

#include <string>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"

ScrollStageItem* ScrollStageItemContainer::Item(int index) const {
    // With four cells, 0 to 3 pass; -1 and 4 log and yield nullptr.
    if (index < 0 || index >= static_cast<int>(m_Children.size())) {
        Debug::LogError("[ScrollStageItemContainer] index is Out of Range");
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

void ScrollStageItemContainer::SetBackGround(int index) {
    if (BackGround != nullptr) BackGround->SetSprite("stage_backboard_" + std::to_string(index));
}

void ScrollStageItemContainer::SetPrepareBoard(bool isOn) {
    if (PrepareBoard != nullptr) PrepareBoard->SetActive(isOn);
}
