#pragma once

namespace engine {
class GameObject;
}

namespace demo {

// A screen with one of most widgets, to look at the toolkit as a whole: a window panel
// with a title, labels in Korean, Japanese and Russian, a grid of the six pieces, a gauge,
// a scrolling stage list and buttons ("OkButton", "CloseButton", "ShopButton"). The pieces
// need the board's placeholder art registered with the sprite library.
class DemoScene {
public:
    // Makes a world camera and the UI; returns the UI root.
    static engine::GameObject* Build();
};

}  // namespace demo
