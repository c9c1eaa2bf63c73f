#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/GameDataServices.h"
#include "data/enums/MissionType.h"
#include "data/tables/TableRows.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "worldmap/ScrollStageItemData.h"
#include "worldmap/StageRowLatches.h"

namespace engine {
class GameObject;
class SpringPanel;
class UIScrollView;
class UIWrapContent;
}  // namespace engine

class BreakableStage;
class GoldBox;
class ScrollStageItem;
class ScrollStageItemContainer;

// The keeper of stage progress and the controller of the stage list: one record per stage,
// shown by a few recycled rows of cells, and the rules by which a clear opens the next
// stage. Every index here is 0-based: record i is stage i + 1.
class StageItemManager : public IStageProgress {
public:
    static constexpr int StageButtonCount = 4;
    static constexpr int RowObjectCount = 7;
    // Rows this far (in list units) from the newest stage's row count as out of sight.
    static constexpr float FarFromNewestStage = 420;

    static StageItemManager& Instance();

    int MaxStage = 292;
    int CurrentPart = 0;
    int CurrentStage = 0;
    int TotalnowStage = 0;
    int nowplaystage = 0;
    int rewardstar = 0;
    bool isLastStage = false;
    bool nextplaychk = false;
    bool playExitchk = false;
    bool isQuietlyExit = false;
    bool stagestarchange = false;
    float SnapMinimumMagnitude = 4;
    // Stars needed by the gate the last gate check looked at.
    int NeedStar = 0;
    // A cell's gold box was opened, and the gold it gives.
    bool goldboxchk = false;
    int LastGettedGold = 0;
    // The cross-promotion entry the newest cell's banner shows.
    int _ADBannerSpriteNameindex = 0;

    // The list widgets and the row maker, set by the screen that builds the list.
    engine::Ref<engine::UIWrapContent> m_ContentRoot;
    engine::Ref<engine::UIScrollView> m_Scroll;
    std::function<ScrollStageItemContainer*(engine::GameObject& list, const std::string& name)>
        ScrollContainerOrigin;
    // Makers of the newest cell's marker and of the lock-breaking effect, under `parent`.
    std::function<engine::GameObject*(engine::GameObject& parent)> PlayableStageOrigin;
    std::function<BreakableStage*(engine::GameObject& parent)> BreakableStageOrigin;
    // Makers of the closed gold box and of the opened box sprite a cell copies, under `parent`.
    std::function<GoldBox*(engine::GameObject& parent)> closeGoldBoxOrigin;
    std::function<engine::GameObject*(engine::GameObject& parent)> openGoldBoxOrigin;
    // The one marker of the newest playable cell, and the background it sits on.
    engine::Ref<engine::GameObject> PlayableStageInstance;
    engine::Ref<engine::GameObject> PlayableStageContainer;
    // The one lock-breaking effect, shared by every cell.
    engine::Ref<BreakableStage> BreakableStageInstance;

    std::vector<ScrollStageItemData> StageDataList;
    std::vector<engine::Ref<ScrollStageItemContainer>> StageItemContainers;
    std::vector<engine::Ref<ScrollStageItem>> TotalStageList;
    std::unordered_map<const engine::GameObject*, ScrollStageItemContainer*> CachedComponent;

    // Scroll geometry, taken once from the list widgets.
    bool m_isScrollingInitialized = false;
    float m_ScrollPanelHeight = 0;
    float m_ScrollMinPosition = 0;
    float m_ScrollMaxPosition = 0;
    engine::Ref<engine::SpringPanel> m_ScrollSpring;
    // The star gates in front of stages of the list; a row's stage is 1-based. Gates are
    // dormant in this game: nothing fills the list, so no gate blocks a stage.
    std::vector<GateWay> GateWayStageList;
    // The cells that carry a gold box. Gold boxes are dormant too: nothing fills the list.
    std::vector<engine::Ref<ScrollStageItem>> GoldBoxStageList;
    // Which row after the newest stage stays empty; kept across rebuilds of the list.
    StageRowLatches Latches;

    // Rebuilds the records and the rows from the save data and scrolls to the newest stage.
    void Init();
    void ClearAll();

    int TotalMaxStage() const { return MaxStage; }
    int FurthestOpenStage() const override { return CurrentStage; }
    bool CheckLastStageItem();
    StageClearState GetStageClearState(int stageIdx) const;
    // nullptr for an index without a record.
    ScrollStageItemData* Record(int stageIdx);
    // The cell showing the stage of `data`; nullptr when no row shows it.
    ScrollStageItem* FindStageItemByData(const ScrollStageItemData& data) const;

    // Scrolls to the row of a stage, by spring or at once.
    void ScrollToStage(int stage, bool isSmooth);
    void ScrollToTotalNowStage() { ScrollToStage(TotalnowStage, true); }
    void StartToTotalNowStage() { ScrollToStage(TotalnowStage, false); }
    // The newest stage's row is far out of the view.
    bool TotalNowStageFar();
    float GetSnapPosition(float position);

    // A cell click: starts an open stage; locked cells and a pending clear do nothing.
    void OnClickStageItem(const ScrollStageItemData& item);
    void StartCurLevelStage();
    // Starts the newest stage at once; false, logged, when it has no stage file.
    bool NextStagePlay();
    // Applies a clear of the played stage to its record, and opens the next one when the
    // played stage was the newest.
    void StageStarSetting(int cnt);
    void NextStageDataUpdate();
    // The result popup's next-stage button: marks the clear, opens and starts the next
    // stage. False when nothing was started (the last stage, or no stage file).
    bool DirNextStage();
    // The star gate in front of the stage after the newest: true when there is none or the
    // player has its stars; else it opens the gate popup and answers false.
    bool GateWayChk();
    // The gate in front of stage `stageIdx`; nullptr when it has none.
    const GateWay* GateAt(int stageIdx) const;
    // Binds every row again where it stands.
    void RebindRows();
    // The playable marker goes on the background `root`; released only by that background.
    void PlayalbeStageSet(engine::GameObject* root);
    void PlayableStageRelease(const engine::GameObject* rootKey);
    // Plays the lock-breaking effect on the background `root`; `onComplete` runs when the
    // lock breaks (at once without the effect).
    void BreakableStageSet(engine::GameObject* root, std::function<void()> onComplete);

    static std::string GetStageTypeString(MissionType type);
    // A banner sprite of the cross-promotion list, drawn at random; its entry is kept for
    // the click.
    std::string GetRandomADBannerSpriteName();
    // Opens the store page of the entry the banner shows.
    void OnClickStageBanner();

private:
    void StageDataSetting();
    void StageItemSetting();
    void OnInitailizeItem(engine::GameObject& row, int wrapIndex, int realIndex);
    void OnMoved(float magnitude);
    void OnStopMove();
    // Takes the scroll geometry on first use; false without the list widgets.
    bool ScrollInitialize();
    void CreateSharedObjects();
    // Hides `object` under the scroll view, out of the rows that are about to go.
    void Park(engine::GameObject* object) const;
    void SnapTo(float position);
    std::string MissionSpriteOf(int stageIdx) const;
    void OpenRecord(int stageIdx, bool isQuietly);
    void CompleteRecord(int stageIdx, int stars);
    void SaveProgress();
    void AdvanceNewestStage();
    // False when a gate the player lacks the stars for stands before the next stage.
    bool NextStageOpen();
    // A clear of the newest stage stops at a closed gate: nothing pends, and the stage saved
    // ahead by the result is taken back, so a restart keeps the gate.
    void HoldAtGate();
    // The lowest and highest scroll positions; nullopt without the list widgets.
    std::optional<engine::Vector2> ScrollRange() const;
    static bool StageFileExists(int stageNumber);
    static void LogNoStageFile(int stageIdx);
    // Switches to the stage screen and starts stage `stageIdx` + 1.
    static bool StartStage(int stageIdx);
};
