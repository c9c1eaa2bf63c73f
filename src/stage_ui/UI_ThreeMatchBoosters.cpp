// The booster bar of the stage HUD: selection, counts and covers, and a booster's use on a
// cell with its cut-scene.

#include <array>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "abilities/AbilityManager.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/Debug.h"
#include "data/GameData.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"
#include "match/MatchManager.h"
#include "shell/GameManager.h"
#include "shell/ports/PopupIndex.h"
#include "shell/ports/ShellPorts.h"
#include "stage_ui/HudPool.h"
#include "stage_ui/PopupWidgets.h"
#include "stage_ui/TextRows.h"
#include "stage_ui/UI_ThreeMatch.h"

namespace {

using engine::UITools;

// The bottom of the 720 x 1280 screen below the board, in HUD pixels.
constexpr float BarY = -470.0f;
// The three boosters and, at the row's right end, the pause button.
constexpr std::array<float, UI_ThreeMatch::CashItemCount> ButtonX = {-240.0f, -60.0f, 120.0f};
// The centres lie 180 apart, which leaves 30 pixels between two buttons of this width.
constexpr engine::Vector2 ButtonSize{150, 150};
// The third booster ends at 120 + 75 = 195 and this button starts at 285 - 55 = 230, so the two
// don't touch.
constexpr engine::Vector3 PauseAt{285, BarY, 0};
constexpr engine::Vector2 PauseSize{110, 72};
// A booster's count sits on a badge at the button's lower right corner.
constexpr engine::Vector3 BadgeAt{52, -52, 0};
constexpr engine::Vector2 BadgeSize{56, 56};
// The blocker draws over the HUD; a selected button's widgets are raised above it.
constexpr int BlockDepth = 1000;
// One more than BlockDepth, so that even a widget at depth 0 lands at 1001, above the blocker.
// RaiseWidgets also relies on it: a raised widget is recognised by a depth over BlockDepth, so the
// bar's own depths must stay between 0 and 1000.
constexpr int RaiseBy = 1001;
// The blocker dims the HUD above and below the board and leaves the board open for the tap.
constexpr float BlockStripHeight = 300.0f;
// With a height of 300 a strip spans 340 to 640, which is the screen's edge, as half of 1280 is
// 640. Its mirror at -490 covers the booster buttons, which reach from -545 to -395.
constexpr float BlockStripY = 490.0f;
// The jelly monster's hint sits on the dimmed strip above the board.
constexpr float JellyMonTextY = 380.0f;
constexpr int JellyMonTextSize = 36;

// The index is the CashItem value cast to an integer, so this list, ButtonX and CashScenes must
// keep the order hammer, bomb, thunder.
constexpr std::array<const char*, UI_ThreeMatch::CashItemCount> BoosterSprites = {
    "booster_hammer", "booster_bomb", "booster_thunder"};

// One cut-scene per booster: a picture over the cell, the ability after `delay`, the
// picture back to its pool `after` seconds later.
struct CashScene {
    PoolTemplate pool;
    // Added to the cell's HUD position to place the root. The picture inside moves relative to
    // that root.
    engine::Vector2 offset;
    float delay;
    float after;
};

// PlayScene finds the child by the name "Picture" and animates it, so the name must stay the same
// in both places.
void BuildScene(engine::GameObject& root, const char* sprite, engine::Vector2 size) {
    UITools::AddSprite(root, "Picture", sprite, size, 30);
}

// Built on the first call and kept until the program ends. Co_CashScene depends on that, since it
// holds a reference to its entry across its waits.
const std::array<CashScene, UI_ThreeMatch::CashItemCount>& CashScenes() {
    static const std::array<CashScene, UI_ThreeMatch::CashItemCount> scenes = {{
        {{"PF_Cash_Hammer",
          [](engine::GameObject& o) {
              BuildScene(o, "booster_hammer", {220, 220});
          }},
         {300, -150},
         0.55f,
         0.35f},
        {{"PF_Cash_Bomb",
          [](engine::GameObject& o) {
              BuildScene(o, "booster_bomb", {200, 200});
          }},
         {0, 15},
         0.25f,
         0.15f},
        {{"PF_Cash_Thunder",
          [](engine::GameObject& o) {
              BuildScene(o, "booster_thunder", {220, 220});
          }},
         {0, 15},
         0.35f,
         0.0f},
    }};
    return scenes;
}

// The picture's motion: the hammer swings in from the lower right and strikes at the
// ability's moment, the bomb swells and the thunder flashes.
void PlayScene(CashItem kind, engine::GameObject& root, const CashScene& scene) {
    engine::GameObject* picture = root.FindChild("Picture");
    if (picture == nullptr) return;
    engine::Transform& t = picture->transform();
    auto* sprite = picture->GetComponent<engine::UISprite>();
    // A pooled picture comes back as its last scene left it, for example faded to alpha 0 or
    // scaled to 1.6. Without this reset the second hammer would be invisible.
    sprite->SetColor(engine::Color::white());
    t.SetLocalPosition({});
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
    switch (kind) {
        case CashItem::Hammer: {
            t.SetLocalRotation(-60);
            // Cancels the root's offset and adds the point of impact. For the hammer's offset
            // (300, -150) this gives (-260, 200), so the picture ends 40 right of and 50 above the
            // cell's centre.
            const engine::Vector3 strike{-scene.offset.x + 40, -scene.offset.y + 50, 0};
            engine::Tween::LocalMove(t, strike, scene.delay).SetEase(engine::Ease::InQuad);
            engine::Tween::LocalRotate(t, 30, scene.delay).SetEase(engine::Ease::InQuad);
            // The fade waits for the strike and then lasts `after`, so it ends at 0.55 + 0.35 =
            // 0.9 seconds, just when Co_CashScene returns the picture.
            engine::Tween::Fade(*sprite, 0, scene.after).SetDelay(scene.delay);
            break;
        }
        case CashItem::Bomb:
            t.SetLocalScale({0.4f, 0.4f, 1});
            engine::Tween::Scale(t, 1.3f, scene.delay).SetEase(engine::Ease::OutBack);
            engine::Tween::Fade(*sprite, 0, scene.after).SetDelay(scene.delay);
            break;
        case CashItem::Lightning:
            t.SetLocalScale({0.6f, 0.6f, 1});
            // There is no fade here: `after` is 0 for the thunder, so the picture leaves as soon
            // as its growth ends.
            engine::Tween::Scale(t, 1.6f, scene.delay).SetEase(engine::Ease::OutQuad);
            break;
        case CashItem::None:
            break;
    }
}

}  // namespace

// A GameData set on this object wins over the game manager's. The result is nullptr when there is
// neither, and callers treat that as locked covers and empty counts.
GameData* UI_ThreeMatch::Progress() const {
    if (m_GameData != nullptr) return m_GameData;
    return GameManager::Instance != nullptr ? &GameManager::Instance->m_GameData : nullptr;
}

// Fills the widget arrays that the other booster methods index without a null check, so it must
// run before them. ThreeMatch_Obj must already exist. Depths within a button rise from the glow at
// 3 through frame, icon, badge and count to the cover at 9 and the padlock at 10.
void UI_ThreeMatch::BuildBoosterBar(engine::GameObject& self) {
    engine::GameObject* bar = UITools::AddChild(*ThreeMatch_Obj, "BottomBar");
    UITools::AddSprite(*bar, "Bottom_Bg", "ui_bottom_bg", {720, 300}, 0)
        ->transform()
        .SetLocalPosition({0, -490, 0});
    for (std::size_t i = 0; i < CashItemCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // The names run from "C_Item1" to "C_Item3", and ButtonClick compares against the same
        // strings to find the index.
        engine::GameObject& button =
            UITools::AddButton(*bar, "C_Item" + n, "frame_booster_white", ButtonSize, 4)
                ->gameObject();
        button.transform().SetLocalPosition({ButtonX[i], BarY, 0});
        List_CashItemButton[i] = &button;

        engine::GameObject& effect =
            UITools::AddSprite(button, "Effect", "glow_unlock", {240, 240}, 3)->gameObject();
        effect.SetActive(false);
        CashItemEffect[i] = &effect;
        UITools::AddSprite(button, "Icon", BoosterSprites[i], {112, 112}, 5);

        List_CashItemLabel[i] = UITools::AddLabel(button, "Count", "0", 28, 8);
        List_CashItemLabel[i]->SetBold(true);
        List_CashItemLabel[i]->SetColor(engine::Color::white());
        List_CashItemLabel[i]->SetEffect(engine::TextEffect::Outline,
                                         engine::Color::FromBytes(120, 20, 30));
        List_CashItemLabel[i]->transform().SetLocalPosition(BadgeAt);
        // The badge is a child of the count label, so hiding the label in CashItemUpdate hides its
        // badge as well.
        UITools::AddSprite(List_CashItemLabel[i]->gameObject(), "Badge", "booster_badge", BadgeSize,
                           7);

        // Shares the count's place on the corner. CashItemUpdate shows one of the two and hides
        // the other.
        engine::GameObject& plus =
            UITools::AddSprite(button, "Plus", "booster_plus", BadgeSize, 7)->gameObject();
        plus.transform().SetLocalPosition(BadgeAt);
        List_CashItemPlus[i] = &plus;

        // The icon shows dimmed through the cover, with the padlock on its corner.
        engine::UISprite* cover = UITools::AddSprite(button, "Cover", "frame_gray", ButtonSize, 9);
        cover->SetColor(engine::Color{1, 1, 1, 0.6f});
        UITools::AddSprite(cover->gameObject(), "Lock", "booster_lock", {64, 64}, 10)
            ->transform()
            .SetLocalPosition({-48, 48, 0});
        CashItemCovers[i] = &cover->gameObject();
    }
    UITools::AddButton(*bar, "Pause", "btn_pause_orange", PauseSize, 4)
        ->transform()
        .SetLocalPosition(PauseAt);

    UI_Block = UITools::AddChild(self, "UI_Block");
    for (const float y : {BlockStripY, -BlockStripY}) {
        engine::UISprite* strip = UITools::AddSprite(
            *UI_Block, y > 0 ? "Top" : "Bottom", "ui_block", {720, BlockStripHeight}, BlockDepth);
        strip->SetColor(engine::Color{0, 0, 0, 0.55f});
        strip->transform().SetLocalPosition({0, y, 0});
    }
    // Taps on the dimmed top of the HUD go nowhere while a booster waits for its cell; the
    // booster buttons below stay open, so another booster can be picked straight away.
    UI_Block->FindChild("Top")->AddComponent<engine::BoxCollider2D>();
    UI_Block->SetActive(false);
    // One above the blocker, or the hint would be dimmed along with the strip behind it.
    UI_JellyMonText =
        UITools::AddLabel(self, "UI_JellyMonText", "", JellyMonTextSize, BlockDepth + 1);
    UI_JellyMonText->SetColor(engine::Color{1, 1, 1, 1});
    UI_JellyMonText->SetBold(true);
    UI_JellyMonText->SetEffect(engine::TextEffect::Outline);
    UI_JellyMonText->transform().SetLocalPosition({0, JellyMonTextY, 0});
    UI_JellyMonText->gameObject().SetActive(false);
    // The cut-scene pictures hang under this one object, which lets CancelCashItemUses find those
    // still on screen.
    m_SceneLayer = UITools::AddChild(self, "CashScenes");
}

void UI_ThreeMatch::CashItemInit() {
    const GameData* data = Progress();
    for (std::size_t i = 0; i < CashItemCount; ++i) {
        // Without progress data the boosters stay covered.
        CashItemCovers[i]->SetActive(data == nullptr || data->CashItemCover[i]);
        CashItemEffect[i]->SetActive(false);
    }
}

// Shows the owned number, or the plus when there is nothing to use. Missing data counts as 0, and
// an index outside the bar is ignored.
void UI_ThreeMatch::CashItemUpdate(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CashItemCount) return;
    const auto i = static_cast<std::size_t>(index);
    const GameData* data = Progress();
    const int count = data != nullptr && i < data->MyItemCnt.size() ? data->MyItemCnt[i] : 0;
    List_CashItemLabel[i]->gameObject().SetActive(count > 0);
    List_CashItemPlus[i]->SetActive(count <= 0);
    if (count > 0) List_CashItemLabel[i]->SetText(std::to_string(count));
}

// Uncovers a booster for the tutorial. This changes the widgets and not the saved cover flags, so
// a later CashItemInit goes by the flags again.
void UI_ThreeMatch::TutorialCashItemInit(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= CashItemCount) return;
    const auto i = static_cast<std::size_t>(index);
    // The cover has to be tested before it is hidden. A booster that was already open gets no
    // glow, so a repeated call doesn't bring back a glow that a tap has switched off.
    if (CashItemCovers[i]->activeSelf()) CashItemEffect[i]->SetActive(true);
    CashItemCovers[i]->SetActive(false);
}

// The depth tests make repeated calls harmless. A padlock at 10 goes to 1011, a second raise
// leaves it there, and lowering brings it back to exactly 10.
void UI_ThreeMatch::RaiseWidgets(engine::GameObject* button, bool raise) {
    if (button == nullptr) return;
    for (engine::UIWidget* widget : button->GetComponentsInChildren<engine::UIWidget>(true)) {
        if (raise && widget->depth() <= BlockDepth) widget->SetDepth(widget->depth() + RaiseBy);
        if (!raise && widget->depth() > BlockDepth) widget->SetDepth(widget->depth() - RaiseBy);
    }
}

void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    MatchManager* mgr = MatchManager::Instance;
    // Selection changes only while the match waits for a move. Choosing what is already selected
    // does nothing, so callers needn't check first.
    if (mgr == nullptr || mgr->m_StepType != StepType::Wait || c_item == SelectCashItem) return;
    if (c_item == CashItem::None) {
        SelectCashItem = CashItem::None;
        UI_Block->SetActive(false);
        mgr->SetTouchState(TouchState::Switching);
        // m_RaisedButton is used because ButtonClick has already pointed SelectCashItemObject at
        // the last tapped button, which may be one that merely opened the purchase popup and was
        // never raised.
        RaiseWidgets(m_RaisedButton, false);
        m_RaisedButton = nullptr;
        return;
    }
    const auto i = static_cast<std::size_t>(c_item);
    const GameData* data = Progress();
    // An empty booster leads to the purchase popup. The return comes before any state changes, so
    // a booster selected earlier stays selected and raised.
    if (data == nullptr || i >= data->MyItemCnt.size() || data->MyItemCnt[i] <= 0) {
        if (auto* popups = engine::Port<PopupPort>::Get()) {
            popups->SetItemBuyKind(static_cast<int>(c_item));
            popups->Popup_Push(PopupIndex::ItemBuy);
        }
        return;
    }
    SelectCashItem = c_item;
    UI_Block->SetActive(true);
    mgr->SetTouchState(TouchState::CashItemUse);
    // Switching straight from another booster: its button goes back below the blocker.
    if (m_RaisedButton != SelectCashItemObject) RaiseWidgets(m_RaisedButton, false);
    // SelectCashItemObject must belong to c_item by now. ButtonClick sets it before calling here.
    RaiseWidgets(SelectCashItemObject, true);
    m_RaisedButton = SelectCashItemObject;
}

// Uses the same blocker as the booster selection, so switching the hint off also removes the
// dimming. The text is fetched on showing and not when the HUD is built.
void UI_ThreeMatch::JellyMon_Select(bool var) {
    if (var) UI_JellyMonText->SetText(PopupWidgets::Text(TextRows::JellyMonSelect));
    UI_Block->SetActive(var);
    UI_JellyMonText->gameObject().SetActive(var);
}

void UI_ThreeMatch::ButtonClick(const std::string& name) {
    if (name == "Pause") {
        PauseClick();
        return;
    }
    for (std::size_t i = 0; i < CashItemCount; ++i) {
        if (name != "C_Item" + std::to_string(i + 1)) continue;
        // The first tap ends the tutorial's glow, whether or not the booster can be used.
        CashItemEffect[i]->SetActive(false);
        SelectCashItemObject = List_CashItemButton[i];
        const auto kind = static_cast<CashItem>(i);
        // A tap on the selected booster cancels it. With the bomb selected, "C_Item2" gives index
        // 1, the same kind, and so passes None.
        CashItemSelect(SelectCashItem == kind ? CashItem::None : kind);
        return;
    }
}

void UI_ThreeMatch::PauseClick() {
    const MatchManager* mgr = MatchManager::Instance;
    auto* popups = engine::Port<PopupPort>::Get();
    // While a booster waits for its cell, pause is ignored.
    if (mgr == nullptr || popups == nullptr || SelectCashItem != CashItem::None) return;
    // During the clear sequence the result popups come and go; pause only opens between them.
    const bool clearing = mgr->m_MatchState == MatchState::GameClear && !popups->IsAnyPopupOpen();
    if (mgr->m_StepType == StepType::Wait || clearing) popups->Popup_Push(PopupIndex::Pause);
}

void UI_ThreeMatch::CashItemUse(Board& board) {
    // Kept in a local because CashItemUseApply resets SelectCashItem.
    const CashItem kind = SelectCashItem;
    if (kind == CashItem::None) return;
    // The thunder works by colour, so a cell without a coloured item is refused. Nothing is spent
    // and the booster stays selected for another tap.
    if (kind == CashItem::Lightning && (!board.m_Item || board.m_Item->m_Color == ColorType::None))
        return;
    if (isActiveAndEnabled()) {
        // Handles of finished routines are dropped here, otherwise the list would grow with each
        // use during a stage.
        std::erase_if(m_CashUses, [](const engine::RoutineHandle& h) { return !h.running(); });
        m_CashUses.push_back(StartCoroutine(C0_CashItemUse(&board, kind)));
    }
    CashItemUseApply(kind);
}

// Counts uses whose cut-scene ran to its end. One that is still playing or was cancelled is not
// included.
int UI_ThreeMatch::CashUseTotal() const {
    return std::accumulate(CashUseCnt.begin(), CashUseCnt.end(), 0);
}

void UI_ThreeMatch::CashItemUseApply(CashItem kind) {
    const auto i = static_cast<std::size_t>(kind);
    if (GameData* data = Progress(); data != nullptr && i < data->MyItemCnt.size()) {
        // Clamped so that a count of 0 can't turn negative and be saved that way.
        data->MyItemCnt[i] = std::max(data->MyItemCnt[i] - 1, 0);
        data->SaveMyItem(static_cast<int>(i));
    }
    CashItemUpdate(static_cast<int>(i));
    // This has an effect only while the step is still Wait, so the use must be applied before the
    // match moves on. Otherwise the blocker and the selection would stay.
    CashItemSelect(CashItem::None);
}

engine::Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem kind) {
    co_await Co_CashScene(board, kind);
    // Reached after the whole scene. Stopping the routine earlier skips the count.
    ++CashUseCnt[static_cast<std::size_t>(kind)];
}

// Shows the picture, starts the ability at the moment of impact and then puts the picture away.
// Without a pool there is no picture, but the ability still runs after the same delay. The board
// must stay alive through that delay.
engine::Routine UI_ThreeMatch::Co_CashScene(Board* board, CashItem kind) {
    const CashScene& scene = CashScenes()[static_cast<std::size_t>(kind)];
    engine::GameObject* picture = nullptr;
    if (ObjectPool::Instance != nullptr) {
        picture = PoolTake(scene.pool, *m_SceneLayer);
        const engine::Vector2 at = CellToHud(GoalFlightSource{board->X, board->Y});
        picture->transform().SetLocalPosition({at.x + scene.offset.x, at.y + scene.offset.y, 0});
        picture->transform().SetLocalScale({1, 1, 1});
        PlayScene(kind, *picture, scene);
    }
    // The same `delay` drives the tweens in PlayScene, so the ability begins as the motion ends.
    co_await engine::WaitForSeconds{scene.delay};
    if (AbilityManager* abilities = AbilityManager::Instance) {
        // Any kind but hammer and bomb falls to the thunder. CashItemUse has already turned None
        // away.
        engine::Routine ability = kind == CashItem::Hammer ? abilities->Hammer(board, {})
                                  : kind == CashItem::Bomb ? abilities->CrossBomb(board, {})
                                                           : abilities->ColorThunder(board, {});
        // The ability runs as a routine of its own, so a long one doesn't hold the picture back.
        // Its handle joins the list because stopping the scene alone would leave it running.
        m_CashUses.push_back(StartCoroutine(std::move(ability)));
    } else {
        Debug::LogError("CashItemUse: no AbilityManager for the booster");
    }
    if (scene.after > 0) co_await engine::WaitForSeconds{scene.after};
    if (picture != nullptr) ObjectPool::Instance->Restore(picture);
}

// Stops scenes and abilities in progress. A stopped scene never reaches its Restore, so the
// pictures left under the scene layer are returned to the pool here.
void UI_ThreeMatch::CancelCashItemUses() {
    for (const engine::RoutineHandle& use : m_CashUses) StopCoroutine(use);
    m_CashUses.clear();
    if (m_SceneLayer != nullptr && ObjectPool::Instance != nullptr) PoolReturnShown(*m_SceneLayer);
}
