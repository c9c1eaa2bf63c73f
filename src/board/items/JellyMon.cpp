#include "board/items/JellyMon.h"

#include <algorithm>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/IMatchContext.h"
#include "board/StageLifetime.h"
#include "board/ports/IGimmickAbilities.h"
#include "engine/base/Port.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFlyTime = 1.0f;
constexpr float kFlyHalf = 0.5f;
constexpr float kFlyPeakScale = 2.0f;
constexpr int kLandingRange = 1;

// The selection and the flight name pieces of the running stage only.
const StageLifetime::Subscription& SelectionReset() {
    static const StageLifetime::Subscription reset = StageLifetime::OnEnd([] {
        JellyMon::m_BrustJellyMon = nullptr;
        JellyMon::JellyMon_Fly = false;
    });
    return reset;
}

void ShowSelection(IMatchContext& match, bool selected) {
    match.SetTouchMode(selected ? TouchState::JellyMonDrop : TouchState::Switching);
    match.JellyMon_Select(selected);
}

float FlightScale(float t) {
    if (t < kFlyHalf) {
        const float u = 1.0f - t / kFlyHalf;
        return 1.0f + (kFlyPeakScale - 1.0f) * (1.0f - u * u * u);
    }
    const float u = std::min((t - kFlyHalf) / kFlyHalf, 1.0f);
    return kFlyPeakScale - (kFlyPeakScale - 1.0f) * u * u * u;
}

// Ends the flight however its routine ends, a stopped stage included.
struct FlightEnd {
    FlightEnd() = default;
    FlightEnd(const FlightEnd&) = delete;
    FlightEnd& operator=(const FlightEnd&) = delete;
    ~FlightEnd() { JellyMon::JellyMon_Fly = false; }
};

}  // namespace

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    m_EatCount = 0;
    m_IsFull = false;
    m_BrustJellyMon = nullptr;
    Item::Init(board, type, color, val, copy);
}

void JellyMon::OnRelease() {
    if (m_Board == nullptr || m_Board->MatchMgr == nullptr || !m_Board->MatchMgr->TouchOpen())
        return;
    Item::OnRelease();
    if (SwitchingTouch || !m_IsFull || JellyMon_Fly) return;
    SelectionReset();
    const bool select = m_BrustJellyMon == nullptr;
    m_BrustJellyMon = select ? this : nullptr;
    ShowSelection(*m_Board->MatchMgr, select);
}

void JellyMon::JellyMonDrop(Board& bd) {
    JellyMon* monster = m_BrustJellyMon;
    if (SwitchingTouch || JellyMon_Fly || monster == nullptr || monster->m_Board == nullptr ||
        dynamic_cast<JellyMon*>(bd.m_Item.get()) != nullptr)
        return;
    Board& home = *monster->m_Board;
    JellyMon_Fly = true;
    BoardFeedback::Sound("jellymon_jump");
    if (home.MatchMgr != nullptr) home.MatchMgr->JellyMon_Select(false);
    if (!home.RunOnHost(monster->Co_Fly(&bd, StageLifetime::Current()))) {
        JellyMon_Fly = false;
        monster->Land(bd);
    }
}

engine::Routine JellyMon::Co_Fly(Board* target, unsigned generation) {
    const FlightEnd end;
    const engine::Vector3 from = m_Position + engine::Vector3{0.0f, 0.0f, -1.0f};
    const engine::Vector3 to = target->GetBoardPos() + engine::Vector3{0.0f, 0.0f, -1.0f};
    for (float t = 0.0f; t < kFlyTime;) {
        co_await engine::NextFrame{};
        if (!StageLifetime::IsCurrent(generation)) co_return;
        t = std::min(t + engine::Time::deltaTime(), kFlyTime);
        m_Position = from + (to - from) * (t / kFlyTime);
        m_Scale = FlightScale(t);
    }
    JellyMon_Fly = false;
    Land(*target);
}

void JellyMon::Land(Board& target) {
    Board* home = m_Board;
    if (home->MatchMgr != nullptr) home->MatchMgr->SetTouchMode(TouchState::Switching);
    if (home->m_IsJamBoard) target.JamPanelCreate(0.0f, false, false);
    const ColorType color = GetColorRandom(false);
    CopyJellyMon(0);
    SetColor(color);
    auto reborn = [home, &target, color] {
        home->ItemDestroy();
        m_BrustJellyMon = nullptr;
        // The landing burst leaves a monster in the landed-on piece's colour, made after
        // that piece reported its goal; replacing it must not report the goal again.
        if (dynamic_cast<JellyMon*>(target.m_Item.get()) != nullptr) target.ItemDestroy();
        target.GenItem(ItemType::JellyMon, color, 0, false, false, false);
    };
    if (IGimmickAbilities* abilities = engine::Port<IGimmickAbilities>::Get()) {
        abilities->Ability_JellyMon(target, kLandingRange, reborn);
    } else {
        reborn();
    }
}

void JellyMon::Animation_Eat() {
    ++m_EatAnimations;
    BoardFeedback::Sound("jellymon_eat");
}

void JellyMon::EatCount() {
    CopyJellyMon(m_EatCount + 1);
}

void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCount = eatcnt;
    m_IsFull = m_EatCount >= MaxEatCnt;
}
