#pragma once

#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "match/ports/IStageFlow.h"

// The stage's way through the popups: every stage opens its goals popup, whose closing
// starts play; a PVP match skips the goals and starts by itself. This build has no stage
// tutorials and no editor.
class StageFlow : public engine::Behaviour, public IStageFlow {
public:
    void ShowMissionPopup(const Stage& stage) override;
    bool Tutorial_Start(int stage, int first, int last) override;
    void Tutorial_End() override {}
    bool isTutorial() const override { return false; }
    void GoToEditor() override;

    // Seconds a PVP match waits before it starts by itself.
    static constexpr float PvpStartDelay = 1.0f;

private:
    engine::Routine PVP_ForceStart();

    engine::PortRegistration m_Reg = engine::Port<IStageFlow>::Register(*this);
};
