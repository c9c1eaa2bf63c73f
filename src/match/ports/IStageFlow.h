#pragma once

class Stage;

// The stage's way through the screens around the board: goals popup, tutorials and the
// editor. Registered as a port by the owner of the goals popup; without one a stage goes
// from its build straight into play.
class IStageFlow {
public:
    virtual ~IStageFlow() = default;

    // The goals popup of the stage; closing it sets Playing.
    virtual void ShowMissionPopup(const Stage& stage) = 0;
    // Shows tutorial pages first..last of the stage; true when one started.
    virtual bool Tutorial_Start(int stage, int first, int last) = 0;
    virtual void Tutorial_End() = 0;
    virtual bool isTutorial() const = 0;
    // Leaves for the stage editor's scene.
    virtual void GoToEditor() = 0;
};
