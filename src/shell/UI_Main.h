#pragma once

#include "engine/base/Math.h"
#include "shell/UI_Base.h"

namespace engine {
class GameObject;
}

// The title screen: shows the loading bar during start-up, then hands over to the world
// map or the first stage.
class UI_Main : public UI_Base {
public:
    static UI_Main* Instance;
    static float _CameraSize;
    static bool _IsWideRatio;
    static bool _isUtraWideRatio;
    // The widget root's uniform scale while a tall-screen flag is set.
    static float AdaptiveWideSize;
    // The screen size SetRatioScale assumes when nothing is drawn (no render system).
    static int ScreenWidth;
    static int ScreenHeight;

    engine::GameObject* Top_Anchor = nullptr;
    engine::GameObject* Bottom_Anchor = nullptr;
    engine::Vector2 TopAnchorOffset{0, 0};
    engine::Vector2 BottomAnchorOffset{0, 0};
    engine::GameObject* Progress_bar = nullptr;
    engine::GameObject* Progress_barbg = nullptr;
    engine::GameObject* Porcess_txt = nullptr;
    int m_MaxProcess = 6;
    int m_Process = 0;

    UI_Main();
    ~UI_Main() override;

    void SetRatioScale();
    void ProgressLoading();
    void ProgressState();
    void ProgresstxtDisplay();
    void ProgressLoadingEnd();
    void PlayClick();
    void ButtonClick(engine::GameObject* obj);
    void StartUI() override {}
    void EndUI() override {}

protected:
    void Awake() override { SetRatioScale(); }

private:
    // The bar is a horizontally filled sprite.
    void SetFill(float fill);
};
