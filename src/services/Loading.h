#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

enum class LoadingType { Circle = 0, Icon = 1 };

// The one full-screen waiting indicator, shown while an outside service works. It keeps no
// count of its users: the last call wins.
class Loading : public engine::Behaviour {
public:
    static Loading* Instance;

    Loading();
    ~Loading() override;

    // Shows or hides the cover; when showing, `type` picks the look (any other value keeps
    // the look as it was).
    void SetShow(bool v, LoadingType type);

    // The cover that takes every touch, with both looks under it.
    engine::GameObject* root = nullptr;
    engine::GameObject* loading1 = nullptr;
    engine::GameObject* loading2 = nullptr;
    bool m_isShow = false;

    // Builds the cover and its looks under `parent`, hidden, above every popup.
    static Loading* Create(engine::GameObject& parent);

protected:
    void Start() override;
};
