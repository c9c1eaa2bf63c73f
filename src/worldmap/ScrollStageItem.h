#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "worldmap/ScrollStageItemData.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class GoldBox;

// One stage cell: shows the record it is bound to (number, clear state, mission mark and
// stars) and follows the record's changes, with the star animation and the lock-breaking
// effect when they are not quiet. Its object is named after its stage while bound, so the
// cell's button reads "Stage_<number>".
class ScrollStageItem : public engine::Behaviour {
public:
    static constexpr int StarCount = 3;
    static constexpr float StarInterval = 0.3f;
    // Where both gold boxes sit on the cell.
    static constexpr engine::Vector3 GoldBoxPosition{40, -78, 0};

    void Initialize(ScrollStageItemData& data);
    // Unbinds and hides the cell (a row slot without a stage).
    void Release();
    void StageSelect();
    void OnStageDataUpdated(ChangeFlag flags, bool isQuietly);
    void ShowADBanner();
    void StageBGSetting(StageClearState state);
    void StageTypeSetting(const std::string& iconName);
    void StageNumberSetting(int index);
    void StageStarSetting(int cnt);
    // Shows the closed gold box (made on first use from the list's templates) or hides both
    // boxes.
    void GoldBoxSetting(bool isOn);
    // A tap on the closed box: its gold goes to the list and the box opens.
    void GoldBoxClick();
    // The gate sign with its stars, on a locked stage behind a star gate.
    void GateWaySetting(StageClearState state);
    // Shows the stars up to `cnt` one by one.
    void AquiredStarSetting(int cnt);

    int StageNumber() const { return Data != nullptr ? Data->StageIndex() : -1; }
    bool StarAnimating() const { return m_StarAnimating; }

    ScrollStageItemData* Data = nullptr;
    int acquiredStar = 0;
    int m_nowStar = 0;

    engine::GameObject* BGRoot = nullptr;
    engine::UISprite* StageBG = nullptr;
    engine::UISprite* StageTypeSprite = nullptr;
    engine::UILabel* stageNumberLabel = nullptr;
    std::array<engine::GameObject*, StarCount> star{};
    // The cross-promotion banner of the newest cell: a button with its sprite.
    engine::GameObject* _ADBanner = nullptr;
    GoldBox* closeGoldboxInstance = nullptr;
    engine::GameObject* openGoldboxInstance = nullptr;
    engine::GameObject* gateway = nullptr;
    engine::UILabel* m_NeedStar = nullptr;

    std::function<void(const ScrollStageItemData&)> OnStageSeleceted;

protected:
    void OnDisable() override;

private:
    engine::Routine StarDisplay();
    void BreakLock();
    void EndStarDisplay();

    bool m_StarAnimating = false;
};
