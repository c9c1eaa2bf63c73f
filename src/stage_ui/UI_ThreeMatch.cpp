#include "stage_ui/UI_ThreeMatch.h"

UI_ThreeMatch* UI_ThreeMatch::Instance = nullptr;
bool UI_ThreeMatch::isFixScale = false;

UI_ThreeMatch::UI_ThreeMatch() {
    m_GameState = GAMESTATE::ThreeMatch;
}

UI_ThreeMatch::~UI_ThreeMatch() {
    if (Instance == this) Instance = nullptr;
}

void UI_ThreeMatch::Awake() {
    Instance = this;
}

void UI_ThreeMatch::StartUI() {
    ++startCount;
}

void UI_ThreeMatch::EndUI() {
    ++endCount;
}
