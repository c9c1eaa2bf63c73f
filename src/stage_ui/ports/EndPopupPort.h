#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// What the end-of-stage popups need of the layers above them: the world map's stage list
// and the closing of a popup by its Parent_Pop. The popup hub implements it.
class EndPopupPort {
public:
    virtual ~EndPopupPort() = default;
    // The stage about to be played (0-based) and the furthest opened stage.
    virtual int nowplaystage() = 0;
    virtual int TotalnowStage() = 0;
    // The newest stage is being played: its clear opens the next one.
    virtual bool nextplaychk() = 0;
    virtual void SetNextPlayChk(bool) = 0;
    // The furthest opened stage is the last one of the world.
    virtual bool CheckLastStageItem() = 0;
    // Closes the popup towards the world map, or back into the running game.
    virtual void MoveToBottom(engine::GameObject& /*popup*/) = 0;
    virtual void ComeBackGame(engine::GameObject& /*popup*/) = 0;
    // The popup's closing runs: its buttons have been answered.
    virtual bool IsClosing(const engine::GameObject& /*popup*/) = 0;
};
