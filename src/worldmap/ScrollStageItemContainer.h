#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class ScrollStageItem;

// One recycled row of the stage list: its background, its cells in row order and the
// prepare board shown past the last stage.
class ScrollStageItemContainer : public engine::Behaviour {
public:
    const std::vector<ScrollStageItem*>& Children() const { return m_Children; }
    void AddChild(ScrollStageItem* cell) { m_Children.push_back(cell); }
    // nullptr, logged, out of range.
    ScrollStageItem* Item(int index) const;
    void SetBackGround(int index);
    void SetPrepareBoard(bool isOn);

    engine::UISprite* BackGround = nullptr;
    engine::GameObject* PrepareBoard = nullptr;

private:
    std::vector<ScrollStageItem*> m_Children;
};
