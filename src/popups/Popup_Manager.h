#pragma once

#include <set>
#include <vector>

#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"

namespace engine {
class GameObject;
class UIPanel;
}  // namespace engine

class BackClickPop;
class GameOverPop;
class GameResultPop;

// Show mode of the popup being opened.
enum class PopUpType { parents = 0, child = 1 };

// The one place popups open and close through: every popup sits at a fixed index of
// popup_list, open ones are stacked by index, and a dim background that takes the touches
// lies right under the frontmost one.
class Popup_Manager : public engine::Behaviour, public PopupPort {
public:
    // The scene's hub, found once by type; never created.
    static Popup_Manager* INSTANCE();

    // Hides every popup and the background and empties the stack.
    void Init();
    // Opens the popup at popup_index; a repeat of the index pushed last is ignored.
    void Popup_Push();
    void Popup_Push(int index) override;
    // Closes popup `_pop_index` wherever it lies on the stack, or the frontmost one for -1,
    // and runs the close action of the popup it closed.
    void Popup_Pop(int _pop_index) override;
    void SetGameOver(int continueType, int failCnt) override;
    void SetAddDisplayChk(bool value) override { add_displaychk = value; }
    void SetItemBuyKind(int kind) override;
    bool IsAnyPopupOpen() const override { return !popup_stack.empty(); }
    bool isPopupAlive(int index) const;
    // Grants the reward of the daily reward popup; run when that popup closes.
    void MyInfoSetting();

    engine::GameObject* popup_bg = nullptr;
    // Entries of popups this build does not have stay empty.
    std::vector<engine::GameObject*> popup_list =
        std::vector<engine::GameObject*>(PopupIndex::Count);
    std::vector<int> popup_stack;
    int popup_index = 0;
    PopUpType m_popuptype = PopUpType::parents;
    int beforeindex = -1;
    bool add_displaychk = false;
    // True while the shop popup is open.
    bool shoppopchk = false;
    // The ads-free offer is due on the next world-map entry.
    bool addfree_popupchk = false;

    GameOverPop* GameOverAt(int index) const;
    GameResultPop* GameResultAt(int index) const;
    // The popup component at the index; none for an empty or unknown index.
    BackClickPop* PopAt(int index) const;
    // The back key: the frontmost popup's answer, else the pause popup in a stage and the
    // quit popup on the world map.
    void BackKey();

    // Set by the scene that builds the hub; goes with it.
    engine::PortRegistration m_PopupPort;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine displaypop(int index);
    // False, logged once per index, for an index without a popup.
    bool Available(int index);
    // Puts the background one depth under the popup at the stack top.
    void BackgroundUnderTop();
    void OnShow(int index);
    void CloseAction(int index);
    bool OnStack(int index) const;
    static int DepthOf(const engine::GameObject& popup);
    static void SetDepth(engine::GameObject& object, int depth);

    std::set<int> m_ReportedMissing;
    // Popups pushed whose show step has not run yet; touch stays locked until none is left.
    int m_PendingShows = 0;
};
