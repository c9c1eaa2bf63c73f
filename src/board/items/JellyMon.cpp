/*
 * Runs a piece that eats until it is full and can then be sent onto another cell. EatCount fills
 * it, and the end of the eating animation brings up the full look. Releasing on a full monster
 * selects it and changes the touch mode; a release on another piece then reaches JellyMonDrop,
 * which starts Fly, and the finished flight calls Land to run the landing ability and generate a
 * new monster on the target. The monsters share one static selection and one static flight flag,
 * so one of them at a time can be chosen or in the air.
 */
#include "board/items/JellyMon.h"

#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardFeedback.h"
#include "board/BoardTweens.h"
#include "board/IMatchContext.h"
#include "board/StageLifetime.h"
#include "board/ports/IGimmickAbilities.h"
#include "engine/base/Port.h"
#include "engine/core/Time.h"

namespace {

constexpr float kFlyTime = 1.0f;
// Half of kFlyTime: growing and shrinking each take this long and together fill the move. Change
// the two values together.
constexpr float kFlyHalf = 0.5f;
constexpr float kFlyPeakScale = 2.0f;
constexpr int kLandingRange = 1;
constexpr int kEatFrames = 6;
constexpr float kEatRate = 20.0f;
constexpr int kFlyFrames = 4;
constexpr float kFlyRate = 12.0f;

// "item_jellymon<c>_<motion><frame>", and "item_jellymon<c>_full" for the full look.
std::vector<std::string> FrameNames(int colour, const std::string& motion, int count) {
    // Colour 1, "eat" and a count of 6 give item_jellymon1_eat0 up to item_jellymon1_eat5.
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("item_jellymon" + std::to_string(colour) + "_" + motion +
                        std::to_string(i));
    return names;
}

// The selection and the flight name pieces of the running stage only.
const StageLifetime::Subscription& SelectionReset() {
    // A function-local static, so the handler is registered once, on the first call, and stays for
    // the rest of the program.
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

}  // namespace

JellyMon::JellyMon() {
    std::vector<std::string>* eat[6] = {&List_EatSprite_1, &List_EatSprite_2, &List_EatSprite_3,
                                        &List_EatSprite_4, &List_EatSprite_5, &List_EatSprite_6};
    std::vector<std::string>* fly[6] = {&List_FlySprite_1, &List_FlySprite_2, &List_FlySprite_3,
                                        &List_FlySprite_4, &List_FlySprite_5, &List_FlySprite_6};
    for (int colour = 1; colour <= 6; ++colour) {
        *eat[colour - 1] = FrameNames(colour, "eat", kEatFrames);
        *fly[colour - 1] = FrameNames(colour, "fly", kFlyFrames);
        List_FullEatSprite.push_back("item_jellymon" + std::to_string(colour) + "_full");
    }
    // These are copies of the lists, so they can only be taken after the loop above has filled
    // them.
    for (auto* list : eat) List_EatAnim.push_back(*list);
    for (auto* list : fly) List_FlyAnim.push_back(*list);
}

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
    m_EatCnt = 0;
    m_IsFull = false;
    Item::Init(board, type, color, val, copy);
    // A monster being set up drops the current selection, whichever monster held it.
    m_BrustJellyMon = nullptr;
    TouchEffect = false;
}

void JellyMon::SetSprite(int index) {
    Item::SetSprite(index);
    // The frames depend on m_Color. Item::Init and SetColor store the colour before they call
    // SetSprite, so the eating frames follow a colour change.
    SpriteAnim.SetFrames(FramesOf(List_EatAnim));
}

const std::string* JellyMon::CurrentFrame() const {
    const float now = engine::Time::time();
    // A running animation comes first, then the full picture if TouchEffect is set. Null means the
    // ordinary sprite is shown.
    if (SpriteAnim.Running(now)) return SpriteAnim.Frame(now);
    const int index = static_cast<int>(m_Color) - 1;
    if (!TouchEffect || index < 0 || index >= static_cast<int>(List_FullEatSprite.size()))
        return nullptr;
    return &List_FullEatSprite[static_cast<std::size_t>(index)];
}

const std::vector<std::string>* JellyMon::FramesOf(
    const std::vector<std::vector<std::string>>& lists) const {
    // Colour 1 maps to list 0. None, and colours beyond the lists, give null.
    const int index = static_cast<int>(m_Color) - 1;
    if (index < 0 || index >= static_cast<int>(lists.size())) return nullptr;
    return &lists[static_cast<std::size_t>(index)];
}

void JellyMon::OnRelease() {
    if (m_Board == nullptr || m_Board->MatchMgr == nullptr || !m_Board->MatchMgr->TouchOpen())
        return;
    // May call JellyMonDrop for this cell, which returns early because the cell holds a monster.
    // That leaves the release free to toggle the selection below.
    Item::OnRelease();
    if (SwitchingTouch || !m_IsFull || JellyMon_Fly) return;
    SelectionReset();
    // Toggles: with a selection present, releasing on any full monster clears it and does not move
    // it to that one.
    const bool select = m_BrustJellyMon == nullptr;
    m_BrustJellyMon = select ? this : nullptr;
    ShowSelection(*m_Board->MatchMgr, select);
}

void JellyMon::JellyMonDrop(Board& bd) {
    JellyMon* monster = m_BrustJellyMon;
    // A drop needs a selected monster still on a cell, no flight under way, a press that did not
    // drag onto another piece, and a target that is not itself a monster.
    if (SwitchingTouch || JellyMon_Fly || monster == nullptr || monster->m_Board == nullptr ||
        dynamic_cast<JellyMon*>(bd.m_Item.get()) != nullptr)
        return;
    Board& home = *monster->m_Board;
    // Set before the flight begins, so further releases can neither start a second drop nor change
    // the selection.
    JellyMon_Fly = true;
    BoardFeedback::Sound("jellymon_jump");
    if (home.MatchMgr != nullptr) home.MatchMgr->JellyMon_Select(false);
    monster->Fly(bd);
}

void JellyMon::Fly(Board& target) {
    // Applied to both ends of the path, so the depth stays constant during the flight.
    const engine::Vector3 lift{0.0f, 0.0f, -1.0f};
    const engine::Vector3 from = m_Position + lift;
    const engine::Vector3 to = target.GetBoardPos() + lift;
    m_Position = from;
    Animation_Fly();
    TouchEffect = false;
    const std::weak_ptr<const void> alive = lifetime();
    // The scale goes from 1 to 2 in the first 0.5 seconds and back to 1 in the second, while the
    // move runs across the full second.
    engine::Sequence flight =
        BoardTweens::StageSequence()
            .Insert(0, BoardTweens::Drive(*this, &Item::m_Scale, 1.0f, kFlyPeakScale, kFlyHalf)
                           .SetEase(engine::Ease::OutCubic))
            .Insert(kFlyHalf,
                    BoardTweens::Drive(*this, &Item::m_Scale, kFlyPeakScale, 1.0f, kFlyHalf)
                        .SetEase(engine::Ease::InCubic))
            .Insert(0, BoardTweens::Move(*this, from, to, kFlyTime))
            .OnComplete([this, alive, &target] {
                // Cleared even if the monster died on the way, because the flag is shared and
                // would otherwise block later drops. Landing needs the living piece.
                JellyMon_Fly = false;
                if (!alive.expired()) Land(target);
            });
    BoardTweens::Play(flight, m_Board->m_Host != nullptr);
}

void JellyMon::Land(Board& target) {
    // Kept apart from the piece, because the callback below still needs the cell once the piece
    // has been destroyed.
    Board* home = m_Board;
    if (home->MatchMgr != nullptr) home->MatchMgr->SetTouchMode(TouchState::Switching);
    if (home->m_IsJamBoard) target.JamPanelCreate(0.0f, false, false);
    Animation_Stop();
    // Drawn without the crazy colour and only once, so this monster during the landing and the new
    // one afterwards share the same colour.
    const ColorType color = GetColorRandom(false);
    CopyJellyMon(0);
    SetColor(color);
    // Captures the cells and the colour but not this: the first step destroys the monster on the
    // home cell, and the ability may run the callback later.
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
        // Without the abilities port there is no landing burst, but the monster still changes
        // cells.
        reborn();
    }
}

void JellyMon::Animation_Eat() {
    // Numbers the meals, so that the callback of an earlier meal can tell that a newer one has
    // replaced it.
    ++m_EatAnimations;
    EatAnim = true;
    SpriteAnim.SetFrames(FramesOf(List_EatAnim));
    SpriteAnim.SetFrameRate(kEatRate);
    SpriteAnim.SetLoop(false);
    SpriteAnim.Play(engine::Time::time());
    BoardFeedback::Sound("jellymon_eat");
    // The end of the frames is handled when they have played out, unless another meal
    // started over them.
    BoardTweens::Play(BoardTweens::StageSequence()
                          .AppendInterval(SpriteAnim.Length())
                          .AppendCallback([this, alive = lifetime(), meal = m_EatAnimations] {
                              // The lifetime test comes first, because the rest works on this
                              // piece.
                              if (alive.expired() || meal != m_EatAnimations) return;
                              // Has to precede FullCheck, which does nothing while the animation
                              // still counts as running.
                              Animation_Stop();
                              FullCheck();
                          }),
                      m_Board != nullptr && m_Board->m_Host != nullptr);
}

void JellyMon::Animation_Fly() {
    SpriteAnim.SetFrames(FramesOf(List_FlyAnim));
    SpriteAnim.SetFrameRate(kFlyRate);
    SpriteAnim.SetLoop(true);
    SpriteAnim.Play(engine::Time::time());
}

void JellyMon::Animation_Stop() {
    SpriteAnim.Pause(engine::Time::time());
}

void JellyMon::FullCheck() {
    // EatAnim makes this act once per meal, and the full look waits until the eating frames are
    // over.
    if (!EatAnim || SpriteAnim.Running(engine::Time::time())) return;
    EatAnim = false;
    if (m_IsFull) SetFullSprite();
}

void JellyMon::SetFullSprite() {
    // Setting the same colour again goes through SetSprite, which restores the colour's sprite and
    // eating frames.
    SetColor(m_Color);
    TouchEffect = true;
}

void JellyMon::EatCount() {
    const bool wasFull = m_IsFull;
    m_EatCnt += 1;
    // Only the state changes here; the look follows from FullCheck. Eating on after being full
    // keeps counting and stays full.
    m_IsFull = m_EatCnt >= MaxEatCnt;
    // The flag falls only when a monster first becomes full in the tutorial stage; other stages
    // leave it alone.
    if (m_IsFull && !wasFull && firstFullJellyMon && m_Board != nullptr &&
        m_Board->MatchMgr != nullptr && m_Board->MatchMgr->StageIndex() == kTutorialStage)
        firstFullJellyMon = false;
}

// Takes over a count and matches the look at once, without an eating animation. Land passes 0 to
// empty the monster.
void JellyMon::CopyJellyMon(int eatcnt) {
    m_EatCnt = eatcnt;
    m_IsFull = m_EatCnt >= MaxEatCnt;
    if (m_IsFull) {
        SetFullSprite();
    } else {
        TouchEffect = false;
    }
}
