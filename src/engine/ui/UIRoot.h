#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Top of a UI hierarchy. It scales itself by 2 / screen height so that one unit of the
// widgets below it is one logical screen pixel under a UI camera of orthographic size 1,
// and keeps that scale as the screen changes size.
class UIRoot : public Behaviour {
public:
    // The size layouts are made for (the Screen's design size).
    static int manualWidth();
    static int manualHeight();
    // Logical pixels the root spans vertically now.
    static int activeHeight();

    // Which design edge is kept on screen. Neither (the default) or both: the whole design
    // shows, as the Screen's shape already leaves room for it. Width alone: the design
    // width spans the screen width, cutting off design height on wider screens; height
    // alone: the design height spans the screen height.
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    void SetFit(bool fitWidth, bool fitHeight);

    void UpdateScale();

protected:
    void Awake() override { UpdateScale(); }
    void Update() override { UpdateScale(); }

private:
    // Logical pixels this root spans vertically.
    float spannedHeight() const;

    bool fitWidth_ = false;
    bool fitHeight_ = false;
};

}  // namespace engine
