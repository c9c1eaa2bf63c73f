/*
 * Collects change bits for one stage record and hands them over in one batch to a single
 * subscriber. Setters only store and mark; nobody hears of a change until InvokeEvent runs.
 */
#include "worldmap/ScrollStageItemData.h"

#include <utility>

#include "data/EnumFlagsHelper.h"

void ScrollStageItemData::Mark(ChangeFlag flag) {
    EnumFlagsHelper::Set(updateState_, flag);
}

void ScrollStageItemData::SetStageIndex(int value) {
    Assign(stageIndex_, value, ChangeFlag::StageIndex);
}

void ScrollStageItemData::SetNeedStar(int value) {
    Assign(needStar_, value, ChangeFlag::NeedStar);
}

void ScrollStageItemData::SetAcquiredStar(int value) {
    // Setting 2 over 2 marks nothing, unlike the other setters, which mark their bit even when the
    // value stays the same.
    if (acquiredStar_ == value) return;
    acquiredStar_ = value;
    Mark(ChangeFlag::AcquiredStarChanged);
}

void ScrollStageItemData::SetRewardGold(int value) {
    Assign(rewardGold_, value, ChangeFlag::RewardGold);
}

void ScrollStageItemData::SetStagePart(int value) {
    Assign(stagePart_, value, ChangeFlag::stagePart);
}

void ScrollStageItemData::SetClearState(StageClearState value) {
    Assign(clearState_, value, ChangeFlag::ClearState);
}

void ScrollStageItemData::SetMissionTypeSpriteName(std::string value) {
    Assign(missionSprite_, std::move(value), ChangeFlag::MissionTypeSpriteName);
}

void ScrollStageItemData::SetNowStar(int value) {
    Assign(nowStar_, value, ChangeFlag::NowStar);
}

void ScrollStageItemData::SetHasGoldBox(bool value) {
    Assign(hasGoldBox_, value, ChangeFlag::HasGoldBox);
}

void ScrollStageItemData::Subscribe(const void* owner, DataUpdate handler) {
    owner_ = owner;
    OnDataUpdate = std::move(handler);
}

void ScrollStageItemData::Unsubscribe(const void* owner) {
    // A cell that was replaced by a later subscriber may still unsubscribe; it must not drop the
    // newer cell's handler.
    if (owner_ != owner) return;
    owner_ = nullptr;
    OnDataUpdate = nullptr;
}

bool ScrollStageItemData::InvokeEvent(bool isQuietly) {
    if (!OnDataUpdate) return false;
    // The handler may re-bind the cell; raise a copy.
    const DataUpdate handler = OnDataUpdate;
    const ChangeFlag flags = updateState_;
    // Cleared before the call, so bits the handler sets on this record stay for the next raise.
    updateState_ = ChangeFlag::None;
    handler(flags, isQuietly);
    return true;
}
