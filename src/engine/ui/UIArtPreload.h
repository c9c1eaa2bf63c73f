#pragma once

#include <span>
#include <string_view>

namespace engine {

class GameObject;

// Makes a screen's pictures while the screen is built, as a game loads its images with the
// scene, so that no frame pays for one the first time it comes into view. Works with the
// current render system; without one it does nothing.
class UIArtPreload {
public:
    // The sprites and texts of every widget under `root`, shown or hidden.
    static void Widgets(GameObject& root);
    // Sprites by name: those a screen swaps in later.
    static void Sprites(std::span<const std::string_view> names);
};

}  // namespace engine
