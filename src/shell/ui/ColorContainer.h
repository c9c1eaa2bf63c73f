#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

// Named colours set on a scene object, read by tag or by position.
class ColorContainer : public engine::Behaviour {
public:
    struct ColorSetting {
        engine::Color Color;
        std::string Tag;
    };

    std::vector<ColorSetting> m_ColorList;

    // The first entry with the tag; white (logged) when none has it.
    engine::Color operator[](std::string_view tag) const;
    engine::Color operator[](int index) const;
    // Appends an entry; an earlier entry with the same tag keeps answering for it.
    void Set(std::string_view tag, engine::Color color);
    // Inserts an entry at the position, tagged with the position's number.
    void Set(int index, engine::Color color);
};
