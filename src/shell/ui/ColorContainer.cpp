/*
 * Keeps the colours in one ordered list that is searched from the front by tag or indexed
 * directly. A failed lookup is logged and answered with white, so callers always get a usable
 * colour.
 */
#include "shell/ui/ColorContainer.h"

#include <algorithm>

#include "data/Debug.h"

engine::Color ColorContainer::operator[](std::string_view tag) const {
    for (const ColorSetting& setting : m_ColorList) {
        if (setting.Tag == tag) return setting.Color;
    }
    Debug::LogWarning("[ColorContainer] no colour tagged \"" + std::string(tag) + "\"");
    return engine::Color::white();
}

engine::Color ColorContainer::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(m_ColorList.size())) {
        Debug::LogError("[ColorContainer] no colour at " + std::to_string(index));
        return engine::Color::white();
    }
    return m_ColorList[static_cast<std::size_t>(index)].Color;
}

void ColorContainer::Set(std::string_view tag, engine::Color color) {
    m_ColorList.push_back({color, std::string(tag)});
}

void ColorContainer::Set(int index, engine::Color color) {
    // Clamped to a valid insert position, while the tag keeps the index as given: with two
    // entries, index 9 is inserted at 2 and tagged "9". Entries from that position on move up by
    // one.
    const int at = std::clamp(index, 0, static_cast<int>(m_ColorList.size()));
    m_ColorList.insert(m_ColorList.begin() + at, {color, std::to_string(index)});
}
