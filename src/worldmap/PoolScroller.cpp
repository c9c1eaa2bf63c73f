/*
 * Looks up the wrap list and the rows' stage buttons on request and remembers them, clearing the
 * list's callback on destruction.
 */
#include "worldmap/PoolScroller.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIWrapContent.h"
#include "worldmap/StageItem.h"

namespace PoolScroll {

engine::UIWrapContent* PoolScroller::Content() {
    if (!m_Content) {
        m_Content = GetComponent<engine::UIWrapContent>();
        if (m_Content) m_Content->SetInitializeItem([](engine::GameObject&, int, int) {});
    }
    return m_Content.get();
}

StageItem* PoolScroller::Item(engine::GameObject& row) {
    const auto cached = m_Items.find(&row);
    if (cached != m_Items.end()) return cached->second;
    StageItem* item = row.GetComponent<StageItem>();
    // A row without a StageItem is stored as nullptr, so it isn't searched again either.
    m_Items.emplace(&row, item);
    return item;
}

void PoolScroller::OnDestroy() {
    if (m_Content) m_Content->SetInitializeItem(nullptr);
}

}  // namespace PoolScroll
