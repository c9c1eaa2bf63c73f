#pragma once

#include <string>

#include "stage_ui/BackClickPop.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The pause popup of a stage: resume, sound and music switches, replay, and quit to the
// world map after a confirmation.
class PausePop : public BackClickPop {
public:
    void Init() override;
    // Shows the switches as the saved settings are.
    void optionchk();
    void EffectSoundSetting();
    void BGSoundSetting();
    // The replay button: restarts the stage once the popup has closed.
    void moveToGameinfo();
    // The quit button: asks first.
    void QuitClick();
    // The confirmed quit: leaves for the world map once the popup has closed.
    void QuitStage();
    void resumeClick();
    void BackButtonClick() override { resumeClick(); }

    engine::UILabel* title = nullptr;
    engine::UILabel* resume = nullptr;
    engine::UILabel* gameinfo = nullptr;
    engine::UILabel* quit = nullptr;
    engine::GameObject* effect_off = nullptr;
    engine::GameObject* bgsound_off = nullptr;
    engine::GameObject* ReplayCover = nullptr;

protected:
    void Awake() override;

private:
    void Build();
    void OnButton(const std::string& name);

    engine::UILabel* m_SoundLabel = nullptr;
    engine::UILabel* m_MusicLabel = nullptr;
};
