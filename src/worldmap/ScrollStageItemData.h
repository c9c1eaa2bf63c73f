#pragma once

#include <functional>
#include <string>
#include <utility>

// Which parts of a stage record changed since its cell last heard of them.
enum class ChangeFlag : int {
    None = 0,
    StageIndex = 1,
    NeedStar = 2,
    AcquiredStarChanged = 4,
    RewardGold = 8,
    stagePart = 16,
    ClearState = 32,
    MissionTypeSpriteName = 64,
    NowStar = 128,
    HasGoldBox = 256,
};

enum class StageClearState { Inaccessible = 0, Playable = 1, Completed = 2 };

// The record of one stage cell. Setters collect change bits; the bound cell receives them
// with the next raise, so a change made while no cell shows the record is not lost.
class ScrollStageItemData {
public:
    using DataUpdate = std::function<void(ChangeFlag, bool isQuietly)>;

    int StageIndex() const { return stageIndex_; }
    void SetStageIndex(int value);
    int NeedStar() const { return needStar_; }
    void SetNeedStar(int value);
    int AcquiredStar() const { return acquiredStar_; }
    void SetAcquiredStar(int value);
    int RewardGold() const { return rewardGold_; }
    void SetRewardGold(int value);
    int stagePart() const { return stagePart_; }
    void SetStagePart(int value);
    StageClearState ClearState() const { return clearState_; }
    void SetClearState(StageClearState value);
    const std::string& MissionTypeSpriteName() const { return missionSprite_; }
    void SetMissionTypeSpriteName(std::string value);
    int NowStar() const { return nowStar_; }
    void SetNowStar(int value);
    bool HasGoldBox() const { return hasGoldBox_; }
    void SetHasGoldBox(bool value);

    ChangeFlag UpdateState() const { return updateState_; }
    void InitEvent() { updateState_ = ChangeFlag::None; }
    // Hands the collected bits to the bound cell; false, bits kept, when none is bound.
    bool InvokeEvent(bool isQuietly);

    // The one bound cell's change handler; a cell that binds replaces the one before.
    void Subscribe(const void* owner, DataUpdate handler);
    // Drops the handler when `owner` set it.
    void Unsubscribe(const void* owner);

private:
    void Mark(ChangeFlag flag);
    template <class T>
    void Assign(T& field, T value, ChangeFlag flag) {
        field = std::move(value);
        Mark(flag);
    }

    int stageIndex_ = 0;
    int needStar_ = 0;
    int acquiredStar_ = 0;
    int rewardGold_ = 0;
    int stagePart_ = 0;
    StageClearState clearState_ = StageClearState::Inaccessible;
    std::string missionSprite_;
    int nowStar_ = 0;
    bool hasGoldBox_ = false;
    ChangeFlag updateState_ = ChangeFlag::None;
    const void* owner_ = nullptr;
    DataUpdate OnDataUpdate;
};
