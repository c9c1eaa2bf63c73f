#pragma once

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UIWrapContent;
}  // namespace engine

class StageItem;

namespace PoolScroll {

// The older hook of a wrap-around list of stage buttons: it takes the list on its own
// object and holds its row callback, which binds nothing. The stage list does not use it.
class PoolScroller : public engine::Behaviour {
public:
    // The list on this object, hooked on first use; nullptr when the object has none.
    engine::UIWrapContent* Content();
    // The stage button of a row object, looked up once.
    StageItem* Item(engine::GameObject& row);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::UIWrapContent> m_Content;
    std::unordered_map<const engine::GameObject*, StageItem*> m_Items;
};

}  // namespace PoolScroll
