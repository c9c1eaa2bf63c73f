#include "popups/StageFlow.h"

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "popups/MissionPop.h"
#include "popups/Popup_Manager.h"
#include "shell/ports/PopupIndex.h"

void StageFlow::ShowMissionPopup(const Stage& stage) {
    Popup_Manager* hub = Popup_Manager::INSTANCE();
    if (hub == nullptr) return;
    hub->Popup_Push(PopupIndex::Mission);
    engine::GameObject* popup = hub->popup_list[PopupIndex::Mission];
    if (auto* goals = popup != nullptr ? popup->GetComponent<MissionPop>() : nullptr) {
        goals->MissioninfoSetting(stage);
    }
}

bool StageFlow::Tutorial_Start(int /*stage*/, int /*first*/, int /*last*/) {
    return false;
}

void StageFlow::GoToEditor() {
    Debug::Log("StageFlow: this build has no stage editor");
}
