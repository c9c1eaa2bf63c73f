/*
 * Builds the in-stage HUD in code and then only reacts to calls: a stage sets the title, goals and
 * star marks, and play feeds in moves, scores and goal flights. Awake builds the widgets, so it
 * has to run before the setters, which use them without a null test. Short motions run as routines
 * through StartOrRun, while floating scores run as tween sequences. Both floating scores and goal
 * flights borrow pooled objects, and each flight's routine handle is kept so that the end of the
 * stage can stop it and give its sprite back.
 */
#include "stage_ui/UI_ThreeMatch.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "abilities/effects/Bezier.h"
#include "abilities/effects/EffectTemplates.h"
#include "abilities/effects/ParticleManager.h"
#include "board/Board.h"
#include "board/MatchDefine.h"
#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"
#include "shell/SoundManager.h"
#include "stage_ui/GoalItem.h"
#include "stage_ui/HudPool.h"
#include "stage_ui/UIBlock.h"
#include "stage_ui/UiCamera.h"

UI_ThreeMatch* UI_ThreeMatch::Instance = nullptr;
bool UI_ThreeMatch::isFixScale = false;

namespace {

// The goal row and the score row are laid out in small units and drawn scaled up.
constexpr float GoalRowScale = 2.0f;
// The gauge is 206 units long, so at this scale it covers 515 of the screen's 720 pixels.
// Positions inside the score row are in the small units.
constexpr float ScoreRowScale = 2.5f;
constexpr engine::Vector3 GoalRowAt{0, 550, 0};
constexpr engine::Vector3 ScoreRowAt{0, 452, 0};
// Floating scores: they rise a little, fade and go back to their pool, all on one timeline.
constexpr float ScoreTextRise = 48.0f;
constexpr float ScoreTextSeconds = 2.5f;
const PoolTemplate ScoreTextPool{
    "PF_ScoreText", [](engine::GameObject& object) {
        engine::UITools::AddLabel(object, "Label", "", 34, 25)->SetBold(true);
    }};
// Goal flights: one sprite each, taken from the pool and given back when it lands.
const PoolTemplate GoalFlightPool{
    "PF_GetMissionItem", [](engine::GameObject& object) {
        engine::UITools::AddSprite(object, "Sprite", "", {72, 72}, 20);
    }};
// Where the goal slots stand when a stage has five goals or more: that many are not laid
// out again.
constexpr float GoalSlotX[UI_ThreeMatch::GoalSlots] = {-80, -40, 0, 40, 80};
// Where the first two star marks rest until a stage places them: a third of the gauge apart.
constexpr float MarkRestX[2] = {-100 + 203.0f / 3, -100 + 2 * 203.0f / 3};
// Board cells as the HUD sees them: the board drawn centred on the screen, 75 pixels a cell.
constexpr float CellPixels = 75.0f;
// A board cell is 0.72 units across.
constexpr float UnitPixels = CellPixels / 0.72f;

// A stele falls apart into stone crumbs as it leaves the board, in the HUD's draw order.
const PoolTemplate& SteleBurstPool() {
    // Built on the first call and kept at one address for the rest of the run, since callers get a
    // reference to it.
    static const PoolTemplate pool = EffectTemplates::UiParticles(
        "PF_StelePiece", EffectTemplates::Crumbs({0.8f, 0.8f, 0.85f, 1}), UnitPixels);
    return pool;
}

// The box the crumbs start in, by stele type 1 to 5: the stele's own size in board units.
std::optional<engine::Vector3> SteleBox(int steletype) {
    // One step of the stele sizes in board units: type 4, three steps by two, gives a box of 0.378
    // by 0.252. A type outside 1 to 5 gives no box, and the caller then leaves the burst's shape
    // as it is.
    constexpr float k = 0.126f;
    switch (steletype) {
        case 1:
            return engine::Vector3{2 * k, k, 1};
        case 2:
            return engine::Vector3{k, 2 * k, 1};
        case 3:
            return engine::Vector3{2 * k, 2 * k, 1};
        case 4:
            return engine::Vector3{3 * k, 2 * k, 1};
        case 5:
            return engine::Vector3{2 * k, 3 * k, 1};
        default:
            return std::nullopt;
    }
}

// Goal flights bow out towards the right edge.
constexpr float FlightBowX = 576.0f;
constexpr float WarningSeconds = 1.5f;
// The masks over the board's empty rows take the colour behind the board.
constexpr engine::Color MaskColor = engine::Color::FromBytes(60, 40, 90);
// Dark text reads on the light top bar.
constexpr engine::Color TextColor = engine::Color::FromBytes(24, 64, 72);

// Sets an absolute scale rather than multiplying the current one, so whatever scale the object had
// is lost.
void SetScale(engine::GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

UI_ThreeMatch::UI_ThreeMatch() {
    m_GameState = GAMESTATE::ThreeMatch;
}

UI_ThreeMatch::~UI_ThreeMatch() {
    // Cleared only while it still points here, so a HUD that has since taken over in its own Awake
    // keeps its place.
    if (Instance == this) Instance = nullptr;
}

void UI_ThreeMatch::Awake() {
    Instance = this;
    // MoveWarnig_Effect invokes this by name with a delay, so the two strings have to stay the
    // same.
    RegisterMethod("MoveWarning_Sound", [] {
        if (SoundManager* sound = SoundManager::Find())
            sound->PlayEffect("5move_reminder", false, 1.0f);
    });
    // The callback captures this HUD, so the subscription is kept as a member of it. Flights and
    // booster uses are both stopped here, because their routines act on the stage that is ending.
    m_StageEnd = StageLifetime::OnEnd([this] {
        CancelMissionItemAnims();
        CancelCashItemUses();
    });
    Build();
}

// The order matters in several places: masks first, the label colouring after the top bar's labels
// exist but before the booster bar, and the button handler last, once the booster bar's buttons
// are there to receive it.
void UI_ThreeMatch::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    ThreeMatch_Obj = UITools::AddChild(self, "ThreeMatch_Obj");
    engine::GameObject& top = *ThreeMatch_Obj;

    // First, so the HUD's own widgets draw over the masks.
    engine::GameObject* mask = UITools::AddChild(top, "UIBlock");
    auto* block = mask->AddComponent<UIBlock>();
    // Walks the addresses of the two sprite fields, so one body both fills each field and picks
    // the name that goes with it.
    for (engine::UISprite** sprite : {&block->Top_spr, &block->Bottom_spr}) {
        *sprite = UITools::AddSprite(*mask, sprite == &block->Top_spr ? "Top_spr" : "Bottom_spr",
                                     "ui_mask", {720, 1280}, -2);
        (*sprite)->SetColor(MaskColor);
    }

    UITools::AddSprite(top, "Top_Bg", "ui_top_bg", {720, 210}, 0)
        ->transform()
        .SetLocalPosition({0, 535, 0});
    Stage = UITools::AddLabel(top, "Stage", "LEVEL", 26, 4);
    Stage->SetBold(true);
    Stage->transform().SetLocalPosition({0, 612, 0});

    UITools::AddLabel(top, "MoveCaption", "MOVES", 20, 4)
        ->transform()
        .SetLocalPosition({-282, 585, 0});
    MoveLabel = UITools::AddLabel(top, "MoveLabel", "0", 52, 4);
    MoveLabel->SetBold(true);
    MoveLabel->transform().SetLocalPosition({-282, 535, 0});

    UITools::AddLabel(top, "ScoreCaption", "SCORE", 20, 4)
        ->transform()
        .SetLocalPosition({282, 585, 0});
    ScoreLabel = UITools::AddLabel(top, "ScoreLabel", "0", 34, 4);
    ScoreLabel->transform().SetLocalPosition({282, 540, 0});

    engine::GameObject* goals = UITools::AddChild(top, "GoalRoot");
    goals->transform().SetLocalPosition(GoalRowAt);
    SetScale(*goals, GoalRowScale);
    for (std::size_t i = 0; i < GoalSlots; ++i) {
        engine::GameObject* slot = UITools::AddChild(*goals, "Goal" + std::to_string(i));
        auto* goal = slot->AddComponent<GoalItem>();
        goal->Build(6);
        goal->m_LocalPos = {GoalSlotX[i], 0, 0};
        slot->transform().SetLocalPosition(goal->m_LocalPos);
        // Slots stay off until MissionInit switches on as many as the stage has goals.
        slot->SetActive(false);
        // The position in this list is the goal index that MissionUpdate and the goal flights use,
        // so slots must be added in order.
        m_ListGoalItem.push_back(goal);
    }

    engine::GameObject* score = UITools::AddChild(top, "ScoreRoot");
    score->transform().SetLocalPosition(ScoreRowAt);
    SetScale(*score, ScoreRowScale);
    // Darkened, so the fill reads against the empty part of the gauge.
    UITools::AddSprite(*score, "ScoreGauge_Bg", "ui_gauge_bg", {2 * GaugeHalf, 10}, 2)
        ->SetColor(engine::Color::FromBytes(90, 80, 100));
    ScoreGauge = UITools::AddSprite(*score, "ScoreGauge", "ui_gauge_fill", {2 * GaugeHalf, 10}, 3);
    // Filled from the left, so the fill amount is a share of the full 206 units: 0.5 ends the fill
    // at the middle of the gauge.
    ScoreGauge->SetType(engine::UISpriteType::Filled);
    ScoreGauge->SetFillMethod(engine::FillMethod::Horizontal);
    ScoreGauge->SetFillOrigin(engine::FillOrigin::Left);
    ScoreGauge->SetFillAmount(0);
    // A grey star marks each star's score on the gauge; the gold one lights over it.
    for (std::size_t i = 0; i < Score_trm.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Score_trm[i] =
            &UITools::AddSprite(*score, "Score" + n + "_trm", "hud_star_gray", {14, 14}, 4)
                 ->gameObject();
        // The gold star is a child of its grey mark, so it follows when ScoreUIInit moves the mark
        // along the gauge.
        Stars[i] =
            &UITools::AddSprite(*Score_trm[i], "Star" + n, "hud_star", {16, 16}, 5)->gameObject();
        Stars[i]->SetActive(false);
    }
    // The third mark ends the gauge; the other two are placed by the stage's star scores.
    Score_trm[0]->transform().SetLocalPosition({MarkRestX[0], 0, 0});
    Score_trm[1]->transform().SetLocalPosition({MarkRestX[1], 0, 0});
    Score_trm[2]->transform().SetLocalPosition({GaugeHalf, 0, 0});

    MoveWarningObj =
        &UITools::AddSprite(top, "MoveWarning", "icon_5move", {240, 60}, 8)->gameObject();
    MoveWarningObj->transform().SetLocalPosition({0, 380, 0});
    MoveWarningObj->SetActive(false);

    m_ScoreLayer = UITools::AddChild(self, "ScoreTexts");
    m_FlightLayer = UITools::AddChild(self, "GoalFlights");
    for (engine::UILabel* label : self.GetComponentsInChildren<engine::UILabel>(true)) {
        label->SetColor(TextColor);
    }
    // The booster bar's labels keep their own colours.
    BuildBoosterBar(self);
    engine::UIButton::SetHandlerInChildren(self,
                                           [this](const std::string& name) { ButtonClick(name); });
}

void UI_ThreeMatch::Start() {
    // Without a pool nothing is prepared; ScoreText and the flight methods make the same test
    // before they take an object.
    if (ObjectPool::Instance == nullptr) return;
    ObjectPool::Instance->CreatePool(&ScoreTextPool, 20);
    ObjectPool::Instance->CreatePool(&GoalFlightPool, 20);
}

void UI_ThreeMatch::StartUI() {
    if (ThreeMatch_Obj != nullptr) ThreeMatch_Obj->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    // Only the top part is switched off. The score and flight layers hang from the HUD object
    // itself, so texts and sprites already in motion carry on.
    if (ThreeMatch_Obj != nullptr) ThreeMatch_Obj->SetActive(false);
}

// Starts the routine, or drops it and runs the fallback before returning. An empty fallback suits
// effects that leave nothing behind, such as a pulse; a routine with a result or a callback needs
// one that delivers the same end state.
void UI_ThreeMatch::StartOrRun(engine::Routine routine, const std::function<void()>& fallback) {
    // Routines are refused while the HUD object is off; the end state is then shown at once.
    if (!isActiveAndEnabled()) {
        if (fallback) fallback();
        return;
    }
    StartCoroutine(std::move(routine));
}

void UI_ThreeMatch::UI_Init(int stageIndex) {
    // Numbers above 10000 show only their last digit after an S: 10003 reads "LEVEL S3", while
    // 10000 itself still reads "LEVEL 10000".
    if (stageIndex > 10000) {
        Stage->SetText("LEVEL S" + std::to_string(stageIndex % 10));
    } else {
        Stage->SetText("LEVEL " + std::to_string(stageIndex));
    }
    MoveWarningObj->SetActive(false);
    for (std::size_t i = 0; i < CashItemCount; ++i) CashItemUpdate(static_cast<int>(i));
    CashUseCnt = {};
    // A booster still selected from the last stage is put down without its shop or step test.
    SelectCashItem = CashItem::None;
    // Lowered before the pointer is cleared, because the pointer is the record of which button was
    // drawn above the blocker.
    RaiseWidgets(m_RaisedButton, false);
    m_RaisedButton = nullptr;
    UI_Block->SetActive(false);
    UI_JellyMonText->gameObject().SetActive(false);
    CashItemInit();
}

// Scales the target from 1 to the peak and back by absolute values, so it suits only objects that
// rest at scale 1. The goal slots qualify because the row's enlargement sits on their parent.
engine::Routine UI_ThreeMatch::Co_Pulse(engine::GameObject* target, float peak, float up,
                                        float down) {
    // A goal sprite may be dropped while it pulses.
    const engine::Ref<engine::GameObject> object(target);
    for (float t = 0; t < up && object; t += engine::Time::deltaTime()) {
        SetScale(*object, engine::Mathf::Lerp(1, peak, t / up));
        co_await engine::NextFrame{};
    }
    for (float t = 0; t < down && object; t += engine::Time::deltaTime()) {
        SetScale(*object, engine::Mathf::Lerp(peak, 1, t / down));
        co_await engine::NextFrame{};
    }
    // The last frame rarely falls exactly on the end of the shrink, so the resting scale is set
    // outright.
    if (object) SetScale(*object, 1);
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    MoveLabel->SetText(std::to_string(cnt));
    StartOrRun(Co_Pulse(&MoveLabel->gameObject(), 1.2f, 0.07f, 0.03f), {});
}

// Counts up one move every half second, swelling the label to 1.5 before each new number. From 3
// with 5 added it shows 4 to 8 in about 2.5 seconds, then runs the callback.
engine::Routine UI_ThreeMatch::Co_CountMoves(int shown, int cnt,
                                             std::function<void()> endCallback) {
    engine::GameObject& label = MoveLabel->gameObject();
    for (int step = 0; step < cnt; ++step) {
        for (float t = 0; t < 0.5f; t += engine::Time::deltaTime()) {
            SetScale(label, engine::Mathf::Lerp(1, 1.5f, t / 0.5f));
            co_await engine::NextFrame{};
        }
        MoveLabel->SetText(std::to_string(++shown));
        SetScale(label, 1);
    }
    if (endCallback) endCallback();
}

void UI_ThreeMatch::CO_ADMoveLimitSetting(int _prvTotalcnt, int cnt,
                                          std::function<void()> _EndCallback) {
    // A negative count adds nothing, which matches the routine, whose loop then does not run. Both
    // ways therefore end on the same number: 3 and 5 give 8, 3 and -2 give 3.
    const int total = _prvTotalcnt + std::max(cnt, 0);
    auto atOnce = [this, total, _EndCallback] {
        MoveLabel->SetText(std::to_string(total));
        if (_EndCallback) _EndCallback();
    };
    MoveLabel->SetText(std::to_string(_prvTotalcnt));
    StartOrRun(Co_CountMoves(_prvTotalcnt, cnt, _EndCallback), atOnce);
}

engine::Routine UI_ThreeMatch::Co_HideWarning() {
    co_await engine::WaitForSeconds{WarningSeconds};
    MoveWarningObj->SetActive(false);
}

void UI_ThreeMatch::MoveWarning() {
    MoveWarningObj->SetActive(true);
    SetScale(*MoveWarningObj, 1);
    StartOrRun(Co_HideWarning(), {});
}

void UI_ThreeMatch::MoveWarnig_Effect() {
    // Tested here because the delayed call does not go through StartOrRun, which makes this test
    // for the routines.
    if (isActiveAndEnabled()) Invoke("MoveWarning_Sound", 0.5f);
}

void UI_ThreeMatch::MoveWaring_Effect2() {
    StartOrRun(Co_Pulse(&MoveLabel->gameObject(), 1.3f, 0.1f, 0.1f), {});
}

// Resets the score display and places the first two marks by their share of the third star's
// score. It has to run before ScoreUpdate for a stage, since it stores the shares and the third
// score that ScoreUpdate measures against.
void UI_ThreeMatch::ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3) {
    for (engine::GameObject* star : Stars) star->SetActive(false);
    ScoreGauge->SetFillAmount(0);
    ScoreLabel->SetText("0");
    m_ScoreStar3 = star3;
    // Also keeps the divisions below from dividing by zero.
    if (star3 <= 0) {
        // No third star score to measure against: the marks rest at their thirds of the
        // gauge rather than where the last stage put them, and the gauge stays empty.
        Start1_Score_Percent = 0;
        Start2_Score_Percent = 0;
        Start3_Gauge_Percent = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const float y = Score_trm[i]->transform().localPosition().y;
            Score_trm[i]->transform().SetLocalPosition({MarkRestX[i], y, 0});
        }
        return;
    }
    const float x3 = Score_trm[2]->transform().localPosition().x;
    // With the third mark at 103 this is 203 units. Star scores of 1000 and 4000 for the first and
    // third give a share of 0.25, so the first mark goes to 203 * 0.25 - 100 = -49.25.
    const float length = (x3 - 3) + GaugeHalf;
    Start1_Score_Percent = static_cast<float>(star1) / static_cast<float>(star3);
    Start2_Score_Percent = static_cast<float>(star2) / static_cast<float>(star3);
    const float y1 = Score_trm[0]->transform().localPosition().y;
    const float y2 = Score_trm[1]->transform().localPosition().y;
    Score_trm[0]->transform().SetLocalPosition(
        {length * Start1_Score_Percent - GaugeHalf + 3, y1, 0});
    Score_trm[1]->transform().SetLocalPosition(
        {length * Start2_Score_Percent - GaugeHalf + 3, y2, 0});
    // The full score fills 203 of the 206 units, about 0.985, which keeps the end of the fill 3
    // units left of the matching mark's centre all along the gauge.
    Start3_Gauge_Percent = length / (2 * GaugeHalf);
}

// Stars are only ever lit here; a lower score does not put one out again, and ScoreUIInit is what
// clears them for the next stage.
void UI_ThreeMatch::ScoreUpdate(int score) {
    ScoreLabel->SetText(std::to_string(score));
    StartOrRun(Co_Pulse(&ScoreLabel->gameObject(), 1.2f, 0.07f, 0.03f), {});
    // Without a third star score there is nothing to measure the score against.
    if (m_ScoreStar3 <= 0) return;
    // Converted before dividing, since whole-number division would give 0 for every score below
    // the third star's.
    const float r = static_cast<float>(score) / static_cast<float>(m_ScoreStar3);
    if (r >= Start1_Score_Percent) Stars[0]->SetActive(true);
    if (r >= Start2_Score_Percent) Stars[1]->SetActive(true);
    if (r >= 1) Stars[2]->SetActive(true);
    ScoreGauge->SetFillAmount(r * Start3_Gauge_Percent);
}

std::pair<engine::Color, engine::Color> UI_ThreeMatch::ScoreTextColors(ColorType type) {
    using C = engine::Color;
    switch (type) {
        case ColorType::RED:
            return {C::FromBytes(255, 40, 40), C::FromBytes(125, 20, 20)};
        case ColorType::YELLOW:
            return {C::FromBytes(255, 255, 0), C::FromBytes(125, 125, 0)};
        case ColorType::GREEN:
            return {C::FromBytes(16, 228, 16), C::FromBytes(8, 114, 8)};
        case ColorType::BLUE:
            return {C::FromBytes(0, 160, 255), C::FromBytes(0, 80, 125)};
        case ColorType::PURPLE:
            return {C::FromBytes(255, 0, 255), C::FromBytes(125, 0, 125)};
        case ColorType::ORANGE:
            return {C::FromBytes(255, 125, 0), C::FromBytes(125, 60, 0)};
        default:
            // Other colours get white text, with a dark grey outline instead of the roughly halved
            // text colour used above.
            return {C::FromBytes(255, 255, 255), C::FromBytes(56, 58, 58)};
    }
}

void UI_ThreeMatch::ScoreText(int Score, GoalFlightSource cell, ColorType type) {
    // A floating score is decoration and carries no callback, so it is simply skipped when it
    // cannot be shown.
    if (ObjectPool::Instance == nullptr || !isActiveAndEnabled()) return;
    engine::GameObject* text = PoolTake(ScoreTextPool, *m_ScoreLayer);
    auto* label = text->FindChild("Label")->GetComponent<engine::UILabel>();
    const auto [ink, outline] = ScoreTextColors(type);
    label->SetText(std::to_string(Score));
    // The pooled label was faded to 0 on its previous trip, so the colour has to be set again on
    // each use to make it visible.
    label->SetColor(ink);
    label->SetEffect(engine::TextEffect::Outline, outline);
    const engine::Vector2 at = CellToHud(cell);
    engine::Transform& t = text->transform();
    t.SetLocalPosition({at.x, at.y, 0});
    t.SetLocalScale({0, 0, 1});
    // Times are seconds from the start: grow to 1.2 until 0.5 and settle to 1 by 0.8, rise from
    // 0.2 to 0.5, fade from 0.7 to 1.0.
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Insert(0, engine::Tween::Scale(t, 1.2f, 0.5f).SetEase(engine::Ease::OutCubic));
    sequence.Insert(0.5f, engine::Tween::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::Linear));
    sequence.Insert(
        0.2f,
        engine::Tween::LocalMoveY(t, at.y + ScoreTextRise, 0.3f).SetEase(engine::Ease::OutQuint));
    sequence.Insert(0.7f, engine::Tween::Fade(*label, 0, 0.3f));
    // The inserted tweens end at 1.0, so the remaining 1.5 seconds pass with the text invisible
    // before it returns to the pool. If a tween is made to end later, the 1.0 here has to change
    // with it.
    sequence.AppendInterval(ScoreTextSeconds - 1.0f);
    sequence.SetTarget(t).OnComplete([text] { PoolReturn(*text); });
}

// Turns a slot's place in the scaled row into flight layer coordinates: a slot at x -30 lies at
// -60, 550. This holds because neither the flight layer nor the top part is moved or scaled under
// the HUD object.
engine::Vector2 UI_ThreeMatch::GoalSlotPosition(int index) const {
    const engine::Vector3 local =
        m_ListGoalItem[static_cast<std::size_t>(index)]->transform().localPosition();
    return {GoalRowAt.x + local.x * GoalRowScale, GoalRowAt.y + local.y * GoalRowScale};
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    for (GoalItem* goal : m_ListGoalItem) goal->gameObject().SetActive(false);
    // Goals beyond the slots are not shown, only logged; updates for them are ignored, and their
    // flights run the action at once.
    const std::size_t count = std::min(listInfo.size(), m_ListGoalItem.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_ListGoalItem[i]->gameObject().SetActive(true);
        m_ListGoalItem[i]->SetInfo(listInfo[i], static_cast<int>(i));
    }
    if (listInfo.size() > count) {
        Debug::LogError("MissionInit: " + std::to_string(listInfo.size()) + " goals for " +
                        std::to_string(count) + " slots");
    }
    // Centred positions in row units for one to four goals; three goals at -60, 0 and 60 are drawn
    // at -120, 0 and 120 pixels.
    static const std::vector<std::vector<float>> layouts = {
        {0}, {-30, 30}, {-60, 0, 60}, {-75, -25, 25, 75}};
    // The zero test also protects the index below, since count is unsigned and count - 1 would
    // wrap round.
    if (count == 0 || count > layouts.size()) return;
    const std::vector<float>& xs = layouts[count - 1];
    for (std::size_t i = 0; i < count; ++i) {
        m_ListGoalItem[i]->transform().SetLocalPosition({xs[i], 0, 0});
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ListGoalItem.size()) return;
    GoalItem* goal = m_ListGoalItem[static_cast<std::size_t>(index)];
    goal->SetLabel(info.count);
    StartOrRun(Co_Pulse(&goal->gameObject(), 1.4f, 0.1f, 0.05f), {});
}

engine::Vector2 UI_ThreeMatch::CellToHud(GoalFlightSource cell) const {
    // From the cell's object through the board camera's screen to the UI camera's world.
    MatchRunner* runner = MatchRunner::Instance;
    engine::Camera* ui = UiCamera();
    // Every link of the chain may be absent, and a cell without a board or an object also falls
    // through to the computed position at the end.
    if (runner != nullptr && runner->View() != nullptr && runner->BoardCamera() != nullptr &&
        ui != nullptr) {
        const Board* bd = runner->Match().GetBoard(cell.x, cell.y);
        const engine::GameObject* object = bd != nullptr ? runner->View()->CellObject(bd) : nullptr;
        if (object != nullptr) {
            const engine::Vector3 screen = runner->BoardCamera()->WorldToScreenPoint(
                object->transform().TransformPoint(cell.offset));
            // Taken into the flight layer's own space, because flights and floating scores are
            // placed by local position.
            const engine::Vector3 local =
                m_FlightLayer->transform().InverseTransformPoint(ui->ScreenToWorldPoint(screen));
            return {local.x, local.y};
        }
    }
    // No board on screen: where the cell would sit on a centred board.
    return {
        (static_cast<float>(cell.x) - 4 + cell.offset.x / MatchDefine::BoardWidth) * CellPixels,
        (4 - static_cast<float>(cell.y) + cell.offset.y / MatchDefine::BoardHeight) * CellPixels};
}

engine::Camera* UI_ThreeMatch::UiCamera() const {
    return UiCameraOver(transform());
}

// Takes a pooled sprite and sets everything an earlier flight may have changed. One cancelled in
// mid-wobble or mid-pulse can come back turned or enlarged, so rotation and scale are reset along
// with picture, size and position.
engine::GameObject* UI_ThreeMatch::NewFlightSprite(const std::string& sprite, engine::Vector2 at,
                                                   engine::Vector2 size) {
    engine::GameObject* flight = PoolTake(GoalFlightPool, *m_FlightLayer);
    auto* picture = flight->FindChild("Sprite")->GetComponent<engine::UISprite>();
    picture->SetSprite(sprite);
    picture->SetSize(size);
    engine::Transform& t = flight->transform();
    t.SetLocalPosition({at.x, at.y, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale({1, 1, 1});
    return flight;
}

// Flies a sprite along a bowed curve to its goal slot, turning it once on the way. The slot's
// position is read once at the start, so a goal row laid out again during the flight is not
// followed.
engine::Routine UI_ThreeMatch::Co_FlyToGoal(engine::GameObject* sprite, int index, int sequence,
                                            std::function<void()> action) {
    const engine::Vector3 from = sprite->transform().localPosition();
    const engine::Vector2 start{from.x, from.y};
    const engine::Vector2 end = GoalSlotPosition(index);
    const engine::Vector2 middle{FlightBowX, (start.y + end.y) / 2};
    // The step along the curve for each frame; later sprites of a group start slower and so land
    // one after another. At 60 frames a second sequence 0 starts at 0.02 and lands on the 43rd
    // step. From sequence 7 on the start is held at 0, and the growth below alone brings the
    // sprite in on the 110th.
    float speed = std::max(0.02f - 0.003f * static_cast<float>(sequence), 0.0f);
    float t = 0;
    while (true) {
        speed += engine::Time::deltaTime() * 0.01f;
        t += speed;
        if (t > 1) {
            // The sprite goes back before the action runs, so the action must not count on it, and
            // the routine must not touch it afterwards.
            PoolReturn(*sprite);
            if (action) action();
            co_return;
        }
        const engine::Vector2 p = Bezier::Bezier2(start, middle, end, t);
        sprite->transform().SetLocalPosition({p.x, p.y, 0});
        sprite->transform().SetLocalRotation(t * 360.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine UI_ThreeMatch::Co_Flight(engine::GameObject* sprite, int index, int sequence,
                                         bool scale, std::function<void()> action) {
    if (scale) {
        // The pulse runs beside this routine for 0.4 seconds, but only its growing half is waited
        // for: the sprite leaves at its largest and shrinks back in flight.
        StartCoroutine(Co_Pulse(sprite, 1.5f, 0.2f, 0.2f));
        co_await engine::WaitForSeconds{0.2f};
    }
    co_await Co_FlyToGoal(sprite, index, sequence, std::move(action));
}

engine::Routine UI_ThreeMatch::Co_SteleFlight(engine::GameObject* sprite, int index, int sequence,
                                              bool scale, std::function<void()> action) {
    // Enlarged for the whole wobble, then set back to 1 before the flight.
    if (scale) SetScale(*sprite, 1.3f);
    // Wobble: to -10, six swings between -10 and +10, back to 0; 0.1 s each.
    const float targets[] = {-10, 10, -10, 10, -10, 10, -10, 0};
    float angle = 0;
    for (float target : targets) {
        const float from = angle;
        for (float t = 0; t < 0.1f; t += engine::Time::deltaTime()) {
            sprite->transform().SetLocalRotation(engine::Mathf::Lerp(from, target, t / 0.1f));
            co_await engine::NextFrame{};
        }
        // The next swing starts from the exact target rather than from the last drawn angle, so
        // frame timing does not add up to a drift.
        angle = target;
    }
    sprite->transform().SetLocalRotation(0);
    if (scale) SetScale(*sprite, 1);
    if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("object_down", false, 1.0f);
    co_await Co_FlyToGoal(sprite, index, sequence, std::move(action));
}

// The action runs when the sprite lands, or at once when the flight cannot be shown, so the
// caller's next step does not hang on the animation. A flight stopped by CancelMissionItemAnims
// does not reach its action.
void UI_ThreeMatch::GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind,
                                       int sequence, bool scale, std::function<void()> action) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ListGoalItem.size() ||
        !isActiveAndEnabled() || ObjectPool::Instance == nullptr) {
        if (action) action();
        return;
    }
    engine::GameObject* sprite = NewFlightSprite(
        GoalItem::GetMissionSpriteName(static_cast<int>(kind)), CellToHud(from), {72, 72});
    KeepFlight(StartCoroutine(Co_Flight(sprite, index, sequence, scale, std::move(action))));
}

void UI_ThreeMatch::GetMissionItemAnim_Stele(GoalFlightSource from, int index, MissionKind kind,
                                             int sequence, bool scale, int steletype,
                                             std::function<void()> action) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ListGoalItem.size() ||
        !isActiveAndEnabled() || ObjectPool::Instance == nullptr) {
        if (action) action();
        return;
    }
    // The picture is chosen by type as well as by kind: type 3 adds "_03" to the goal's sprite
    // name.
    const std::string name =
        GoalItem::GetMissionSpriteName(static_cast<int>(kind)) + "_0" + std::to_string(steletype);
    engine::GameObject* sprite = NewFlightSprite(name, CellToHud(from), {144, 72});
    auto* burst = ObjectPool::Instance->GetObject<ParticleManager>(SteleBurstPool(), m_FlightLayer);
    // The crumbs are optional: without a burst object the stele still flies and its action still
    // runs.
    if (burst != nullptr) {
        if (const std::optional<engine::Vector3> box = SteleBox(steletype))
            burst->SetShapeBox(*box);
        burst->Play(sprite->transform().localPosition(), 3, -2, 1);
    }
    KeepFlight(StartCoroutine(Co_SteleFlight(sprite, index, sequence, scale, std::move(action))));
}

void UI_ThreeMatch::KeepFlight(engine::RoutineHandle flight) {
    // Finished flights are cleared out whenever a new one is added, so the list stays short
    // without any work per frame.
    std::erase_if(m_Flights, [](const engine::RoutineHandle& h) { return !h.running(); });
    m_Flights.push_back(flight);
}

void UI_ThreeMatch::CancelMissionItemAnims() {
    // Routines are stopped before the sprites go back. In the other order a flight still running
    // could move a sprite already in the pool, or return it a second time.
    for (const engine::RoutineHandle& flight : m_Flights) StopCoroutine(flight);
    m_Flights.clear();
    // The layer does not exist until Build has made it, and the stage-end callback is subscribed
    // before that.
    if (m_FlightLayer != nullptr) PoolReturnShown(*m_FlightLayer);
}
