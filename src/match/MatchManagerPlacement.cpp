// Where the board sits on screen: centred on its used rows and columns, and its entry slide.
#include "board/Board.h"
#include "board/MatchDefine.h"
#include "board/panels/EmptyPanel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"

namespace {

constexpr float kHalfCell = MatchDefine::BoardWidth / 2.0f;
// From the top-left cell's centre to the board's centre.
constexpr float kToCentre = MatchDefine::BoardWidth * (MatchDefine::MaxX - 1) / 2.0f;
// The board sits this far below the middle of the HUD's anchors.
constexpr float kBelowAnchors = 0.99f;

constexpr engine::Vector3 kFieldEntryStart{12.12f, 2.2727273f, 0.0f};
constexpr float kFieldEntryOvershoot = -3.08f;
constexpr float kFieldEntryRest = -2.88f;

// Leading lines (columns or rows) from one side whose cells are all empty; 0 when every line
// is empty.
template <class IsEmpty>
int LeadingEmpty(int lines, bool fromFirst, IsEmpty&& lineEmpty) {
    int count = 0;
    for (int i = 0; i < lines; ++i) {
        if (!lineEmpty(fromFirst ? i : lines - 1 - i)) break;
        ++count;
    }
    return count == lines ? 0 : count;
}

}  // namespace

void MatchManager::BoardPosionSetting(float yTop, float yBottom) {
    const auto empty = [this](int x, int y) {
        return GetBoard(x, y)->GetPanel<EmptyPanel>() != nullptr;
    };
    const auto columnEmpty = [&](int x) {
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            if (!empty(x, y)) return false;
        }
        return true;
    };
    const auto rowEmpty = [&](int y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            if (!empty(x, y)) return false;
        }
        return true;
    };
    const int left = LeadingEmpty(MatchDefine::MaxX, true, columnEmpty);
    const int right = LeadingEmpty(MatchDefine::MaxX, false, columnEmpty);
    TopEmptyCnt = LeadingEmpty(MatchDefine::MaxY, true, rowEmpty);
    BottomEmptyCnt = LeadingEmpty(MatchDefine::MaxY, false, rowEmpty);
    EmptyXCount = right - left;
    EmptyYCount = TopEmptyCnt - BottomEmptyCnt;
    if (m_GameField == nullptr) return;
    m_GameField->SetActive(true);
    m_GameField->transform().SetPosition({static_cast<float>(EmptyXCount) * kHalfCell - kToCentre,
                                          (yTop + yBottom) / 2.0f + kToCentre +
                                              static_cast<float>(EmptyYCount) * kHalfCell -
                                              kBelowAnchors,
                                          0.0f});
}

void MatchManager::AnimateField() {
    if (m_GameField == nullptr) return;
    engine::Transform& field = m_GameField->transform();
    engine::Tweens::Kill(field);
    field.SetLocalPosition(kFieldEntryStart);
    engine::Sequence::Create()
        .SetTarget(field)
        .Append(engine::Tween::LocalMoveX(field, kFieldEntryOvershoot, 0.7f)
                    .SetEase(engine::Ease::Linear))
        .Append(
            engine::Tween::LocalMoveX(field, kFieldEntryRest, 0.1f).SetEase(engine::Ease::Linear));
}
