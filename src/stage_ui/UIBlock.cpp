/*
 * Keeps two cover sprites against the upper and lower edges of the used board rows. Refresh runs
 * on enabling and in every LateUpdate, but moves the sprites only when the field's height or an
 * empty-row count has changed.
 */
#include "stage_ui/UIBlock.h"

#include "board/MatchDefine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/view/Camera.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "stage_ui/UiCamera.h"

namespace {

constexpr float Row = MatchDefine::BoardHeight;
constexpr float HalfRow = Row / 2;
constexpr float Rows = Row * MatchDefine::MaxY;

}  // namespace

float UIBlock::TopLine(float fieldY, int topEmpty) {
    return fieldY + HalfRow - Row * static_cast<float>(topEmpty);
}

float UIBlock::BottomLine(float fieldY, int bottomEmpty) {
    return fieldY + HalfRow - Rows + Row * static_cast<float>(bottomEmpty);
}

void UIBlock::OnEnable() {
    // No row count is -1, so the next complete Refresh places the sprites again.
    m_TopEmpty = -1;
    Refresh();
}

void UIBlock::LateUpdate() {
    Refresh();
}

void UIBlock::Refresh() {
    const MatchRunner* runner = MatchRunner::Instance;
    const MatchManager* mgr = MatchManager::Instance;
    engine::Camera* ui = UiCameraOver(transform());
    if (runner == nullptr || mgr == nullptr || runner->GameField() == nullptr ||
        runner->BoardCamera() == nullptr || ui == nullptr || Top_spr == nullptr ||
        Bottom_spr == nullptr) {
        return;
    }
    const float fieldY = runner->GameField()->transform().position().y;
    if (fieldY == m_FieldY && mgr->TopEmptyCnt == m_TopEmpty &&
        mgr->BottomEmptyCnt == m_BottomEmpty) {
        return;
    }
    // Remembered only after the null checks, so a refresh that lacked something is tried again
    // next frame.
    m_FieldY = fieldY;
    m_TopEmpty = mgr->TopEmptyCnt;
    m_BottomEmpty = mgr->BottomEmptyCnt;
    const auto place = [&](engine::UISprite& sprite, float worldY, float side) {
        // Board and UI have separate cameras, so the height passes through screen space.
        const engine::Vector3 screen = runner->BoardCamera()->WorldToScreenPoint({0, worldY, 0});
        engine::Vector3 at = ui->ScreenToWorldPoint(screen);
        at.z = 0;
        engine::Transform& t = sprite.transform();
        const engine::Transform* parent = t.parent();
        engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(at) : at;
        local.x = t.localPosition().x;
        // Shifts the sprite outward by half its height, 50 for a height of 100, so its edge rather
        // than its middle meets the line.
        local.y += side * sprite.size().y / 2;
        local.z = 0;
        t.SetLocalPosition(local);
    };
    place(*Top_spr, TopLine(fieldY, m_TopEmpty), 1);
    place(*Bottom_spr, BottomLine(fieldY, m_BottomEmpty), -1);
}
