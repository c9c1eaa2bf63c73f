#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// What the end-of-stage popups need of the layers above them: the world map's stage list
// and the closing of a popup by its Parent_Pop. The popup hub registers the real one
// (Port<EndPopupPort>::Set); until then nothing is played and nothing closes.
class EndPopupPort {
public:
    virtual ~EndPopupPort() = default;
    // The stage about to be played (0-based) and the furthest opened stage.
    virtual int nowplaystage() { return 0; }
    virtual int TotalnowStage() { return 0; }
    // The newest stage is being played: its clear opens the next one.
    virtual bool nextplaychk() { return false; }
    virtual void SetNextPlayChk(bool) {}
    // The furthest opened stage is the last one of the world.
    virtual bool CheckLastStageItem() { return false; }
    // Closes the popup towards the world map, or back into the running game.
    virtual void MoveToBottom(engine::GameObject& /*popup*/) {}
    virtual void ComeBackGame(engine::GameObject& /*popup*/) {}
};
