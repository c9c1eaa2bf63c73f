#pragma once

#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "match/ports/IStageFlow.h"

// The stage's way through the popups: every stage opens its goals popup, whose closing
// starts play. This build has no stage tutorials and no editor.
class StageFlow : public engine::Behaviour, public IStageFlow {
public:
    void ShowMissionPopup(const Stage& stage) override;
    bool Tutorial_Start(int stage, int first, int last) override;
    void Tutorial_End() override {}
    bool isTutorial() const override { return false; }
    void GoToEditor() override;

private:
    engine::PortRegistration m_Reg = engine::Port<IStageFlow>::Register(*this);
};
