/*
 * Slides and fades an arrow on a board cell, then passes the animation on to the cells fed from
 * it. PlayFrom starts the head cells; each Play runs a Slide coroutine, which part-way through
 * calls Play on the cells in its own GravityReference, so the wave spreads without a central list.
 * SetBoard has to come first, because Play does nothing without a cell. A click on an item stops
 * the slide and runs FadeOut from the alpha reached so far.
 */
#include "board/view/GravityDisplayer.h"

#include <algorithm>

#include "board/Board.h"
#include "board/PlayerInputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/view/SpriteRenderer.h"

namespace {

// Quick to appear, gone by the end.
float DefaultAlpha(float t) {
    // Rises over the first fifth and falls over the last three tenths: t 0.1 and t 0.85 both give
    // 0.5.
    if (t < 0.2f) return t / 0.2f;
    if (t > 0.7f) return std::max(0.0f, (1 - t) / 0.3f);
    return 1;
}

// Ease-out: fast at first, slowing towards 1; t 0.5 already gives 0.75.
float DefaultProgress(float t) {
    return 1 - (1 - t) * (1 - t);
}

// The enum value itself is the index, which relies on U to R being consecutive; -1 stands for any
// other value.
int DirectionIndex(DROP_DIR dir) {
    const int index = static_cast<int>(dir);
    return index >= static_cast<int>(DROP_DIR::U) && index <= static_cast<int>(DROP_DIR::R) ? index
                                                                                            : -1;
}

}  // namespace

GravityDisplayer::GravityDisplayer() : alphaCurve(DefaultAlpha), positionCurve(DefaultProgress) {}

// Drops the old cell's back link only while it still points here, so a displayer that has since
// claimed that cell keeps its link. Null detaches.
void GravityDisplayer::SetBoard(Board* board) {
    if (m_Board != nullptr && m_Board->m_GravityDisplayer.get() == this)
        m_Board->m_GravityDisplayer = nullptr;
    m_Board = board;
    if (m_Board != nullptr) m_Board->m_GravityDisplayer = this;
}

void GravityDisplayer::Awake() {
    // The listener captures this, so OnDestroy has to remove it; id 0 means none is registered.
    m_ClickListener = PlayerInputManager::Instance()->AddOnClickItem([this] { OnClickItem(); });
}

void GravityDisplayer::OnDestroy() {
    if (m_ClickListener != 0) PlayerInputManager::Instance()->RemoveOnClickItem(m_ClickListener);
    m_ClickListener = 0;
}

void GravityDisplayer::ClearData() {
    // The flag is shared by all displayers: Play clears it at a cell whose direction is not U, and
    // it stays cleared until this call.
    s_UseDefaultGravity = true;
}

GravityDisplayer* GravityDisplayer::Of(const Board* board) {
    return board != nullptr ? board->m_GravityDisplayer.get() : nullptr;
}

void GravityDisplayer::PlayFrom(std::span<Board* const> heads) {
    for (Board* head : heads) {
        if (GravityDisplayer* displayer = Of(head)) displayer->Play();
    }
}

// The sign is opposite to the direction's name: U ends at y -0.52 and L at x +0.52. Other values
// give no movement.
engine::Vector3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U:
            return {0, -kSlide, 0};
        case DROP_DIR::D:
            return {0, kSlide, 0};
        case DROP_DIR::L:
            return {kSlide, 0, 0};
        case DROP_DIR::R:
            return {-kSlide, 0, 0};
        default:
            return {};
    }
}

engine::Transform* GravityDisplayer::targetTransform() {
    if (m_targetTransform == nullptr && target != nullptr) m_targetTransform = &target->transform();
    return m_targetTransform;
}

void GravityDisplayer::SetAlpha(float alpha) {
    if (target != nullptr) target->SetColor({1, 1, 1, alpha});
}

void GravityDisplayer::Play() {
    if (m_Board == nullptr || target == nullptr || !isActiveAndEnabled()) return;
    // Starting again while a slide runs restarts it from the beginning instead of running two on
    // one arrow.
    if (AnimationRoutine.running()) StopCoroutine(AnimationRoutine);
    const DROP_DIR dir = m_Board->Drop_Dir();
    if (dir != DROP_DIR::U) s_UseDefaultGravity = false;
    const int index = DirectionIndex(dir);
    // Only the four directions have an arrow; a chain mark shows none but still passes on.
    if (index >= 0 && index < static_cast<int>(DropDirections.size()))
        target->SetSprite(DropDirections[static_cast<std::size_t>(index)]);
    target->SetEnabled(index >= 0);
    AnimationRoutine = StartCoroutine(Slide(0, kSlideTime, GetDropPosition(dir)));
}

engine::Routine GravityDisplayer::Slide(float to_alpha, float time, engine::Vector3 to_pos) {
    float t = 0;
    bool nextPlayed = false;
    engine::Transform* arrow = targetTransform();
    if (arrow != nullptr) arrow->SetLocalPosition(offset);
    while (t < time) {
        // While the panel is fixed the arrow keeps its last alpha and place, but time still runs
        // on.
        if (!m_Board->IsPanelFixed()) {
            SetAlpha(alphaCurve ? alphaCurve(t / time) : 1);
            const float c =
                std::clamp(positionCurve ? positionCurve(t / time) : t / time, 0.0f, 1.0f);
            if (arrow != nullptr) arrow->SetLocalPosition(to_pos * c + offset);
        }
        // Followers start once, on the first frame past 0.12 s of the 0.8 s slide. This stands
        // outside the panel test, so a fixed cell still passes the wave on.
        if (t > time * kChainAt && !nextPlayed) {
            for (Board* next : m_Board->GravityReference()) {
                if (GravityDisplayer* displayer = Of(next)) displayer->Play();
            }
            nextPlayed = true;
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (target != nullptr) target->SetEnabled(false);
    SetAlpha(to_alpha);
    AnimationRoutine = {};
}

void GravityDisplayer::OnClickItem() {
    Disable();
}

void GravityDisplayer::Disable() {
    // Stopped first so that the slide cannot overwrite the fading alpha or start followers it has
    // not reached yet.
    if (AnimationRoutine.running()) StopCoroutine(AnimationRoutine);
    AnimationRoutine = {};
    if (isActiveAndEnabled()) StartCoroutine(FadeOut(kFadeTime));
}

engine::Routine GravityDisplayer::FadeOut(float time) {
    // Fading from the current alpha avoids a jump: an arrow at 0.5 is at 0.25 halfway through.
    const float from = target != nullptr ? target->color().a : 0;
    float t = 0;
    while (t < time) {
        if (m_Board != nullptr && !m_Board->IsPanelFixed()) SetAlpha(from * (1 - t / time));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetAlpha(0);
    if (target != nullptr) target->SetEnabled(false);
}
