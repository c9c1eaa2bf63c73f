#include "stage_ui/UI_ThreeMatch.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/Camera.h"
#include "match/MatchManager.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"
#include "shell/SoundManager.h"
#include "stage_ui/GoalItem.h"

UI_ThreeMatch* UI_ThreeMatch::Instance = nullptr;
bool UI_ThreeMatch::isFixScale = false;

namespace {

// The goal row and the score row are laid out in small units and drawn scaled up.
constexpr float GoalRowScale = 2.0f;
constexpr float ScoreRowScale = 2.5f;
constexpr engine::Vector3 GoalRowAt{0, 550, 0};
constexpr engine::Vector3 ScoreRowAt{0, 452, 0};
// Board cells as the HUD sees them: the board drawn centred on the screen, 75 pixels a cell.
constexpr float CellPixels = 75.0f;
// Goal flights bow out towards the right edge.
constexpr float FlightBowX = 576.0f;
constexpr float WarningSeconds = 1.5f;
// Dark text reads on the light top bar.
constexpr engine::Color TextColor = engine::Color::FromBytes(24, 64, 72);

void SetScale(engine::GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

engine::Vector2 Bezier2(engine::Vector2 a, engine::Vector2 c, engine::Vector2 b, float t) {
    const float u = 1 - t;
    return {u * u * a.x + 2 * t * u * c.x + t * t * b.x,
            u * u * a.y + 2 * t * u * c.y + t * t * b.y};
}

}  // namespace

UI_ThreeMatch::UI_ThreeMatch() {
    m_GameState = GAMESTATE::ThreeMatch;
}

UI_ThreeMatch::~UI_ThreeMatch() {
    if (Instance == this) Instance = nullptr;
}

void UI_ThreeMatch::Awake() {
    Instance = this;
    RegisterMethod("MoveWarning_Sound", [] {
        if (SoundManager* sound = SoundManager::Find())
            sound->PlayEffect("5move_reminder", false, 1.0f);
    });
    m_StageEnd = StageLifetime::OnEnd([this] { CancelMissionItemAnims(); });
    Build();
}

void UI_ThreeMatch::Build() {
    using engine::UITools;
    engine::GameObject& self = gameObject();
    ThreeMatch_Obj = UITools::AddChild(self, "ThreeMatch_Obj");
    engine::GameObject& top = *ThreeMatch_Obj;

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
        slot->SetActive(false);
        m_ListGoalItem.push_back(goal);
    }

    engine::GameObject* score = UITools::AddChild(top, "ScoreRoot");
    score->transform().SetLocalPosition(ScoreRowAt);
    SetScale(*score, ScoreRowScale);
    // Darkened, so the fill reads against the empty part of the gauge.
    UITools::AddSprite(*score, "ScoreGauge_Bg", "ui_gauge_bg", {2 * GaugeHalf, 10}, 2)
        ->SetColor(engine::Color::FromBytes(90, 80, 100));
    ScoreGauge = UITools::AddSprite(*score, "ScoreGauge", "ui_gauge_fill", {2 * GaugeHalf, 10}, 3);
    ScoreGauge->SetType(engine::UISpriteType::Filled);
    ScoreGauge->SetFillMethod(engine::FillMethod::Horizontal);
    ScoreGauge->SetFillOrigin(engine::FillOrigin::Left);
    ScoreGauge->SetFillAmount(0);
    for (std::size_t i = 0; i < Score_trm.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Score_trm[i] =
            &UITools::AddSprite(*score, "Score" + n + "_trm", "icon_star_mark", {8, 14}, 4)
                 ->gameObject();
        Stars[i] =
            &UITools::AddSprite(*Score_trm[i], "Star" + n, "icon_star", {16, 16}, 5)->gameObject();
        Stars[i]->SetActive(false);
    }
    // The third mark ends the gauge; the other two are placed by the stage's star scores.
    Score_trm[2]->transform().SetLocalPosition({GaugeHalf, 0, 0});

    MoveWarningObj =
        &UITools::AddSprite(top, "MoveWarning", "icon_5move", {240, 60}, 8)->gameObject();
    MoveWarningObj->transform().SetLocalPosition({0, 380, 0});
    MoveWarningObj->SetActive(false);

    m_FlightLayer = UITools::AddChild(self, "GoalFlights");
    for (engine::UILabel* label : self.GetComponentsInChildren<engine::UILabel>(true)) {
        label->SetColor(TextColor);
    }
}

void UI_ThreeMatch::StartUI() {
    if (ThreeMatch_Obj != nullptr) ThreeMatch_Obj->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    if (ThreeMatch_Obj != nullptr) ThreeMatch_Obj->SetActive(false);
}

void UI_ThreeMatch::StartOrRun(engine::Routine routine, const std::function<void()>& fallback) {
    // Routines are refused while the HUD object is off; the end state is then shown at once.
    if (!isActiveAndEnabled()) {
        if (fallback) fallback();
        return;
    }
    StartCoroutine(std::move(routine));
}

void UI_ThreeMatch::UI_Init(int stageIndex) {
    if (stageIndex > 10000) {
        Stage->SetText("LEVEL S" + std::to_string(stageIndex % 10));
    } else {
        Stage->SetText("LEVEL " + std::to_string(stageIndex));
    }
    MoveWarningObj->SetActive(false);
}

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
    if (object) SetScale(*object, 1);
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    MoveLabel->SetText(std::to_string(cnt));
    StartOrRun(Co_Pulse(&MoveLabel->gameObject(), 1.2f, 0.07f, 0.03f), {});
}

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
    if (isActiveAndEnabled()) Invoke("MoveWarning_Sound", 0.5f);
}

void UI_ThreeMatch::MoveWaring_Effect2() {
    StartOrRun(Co_Pulse(&MoveLabel->gameObject(), 1.3f, 0.1f, 0.1f), {});
}

void UI_ThreeMatch::ScoreUIInit(std::int64_t star1, std::int64_t star2, std::int64_t star3) {
    for (engine::GameObject* star : Stars) star->SetActive(false);
    ScoreGauge->SetFillAmount(0);
    ScoreLabel->SetText("0");
    m_ScoreStar3 = star3;
    if (star3 == 0) return;
    const float x3 = Score_trm[2]->transform().localPosition().x;
    const float length = (x3 - 3) + GaugeHalf;
    Start1_Score_Percent = static_cast<float>(star1) / static_cast<float>(star3);
    Start2_Score_Percent = static_cast<float>(star2) / static_cast<float>(star3);
    const float y1 = Score_trm[0]->transform().localPosition().y;
    const float y2 = Score_trm[1]->transform().localPosition().y;
    Score_trm[0]->transform().SetLocalPosition(
        {length * Start1_Score_Percent - GaugeHalf + 3, y1, 0});
    Score_trm[1]->transform().SetLocalPosition(
        {length * Start2_Score_Percent - GaugeHalf + 3, y2, 0});
    Start3_Gauge_Percent = length / (2 * GaugeHalf);
}

void UI_ThreeMatch::ScoreUpdate(int score) {
    ScoreLabel->SetText(std::to_string(score));
    StartOrRun(Co_Pulse(&ScoreLabel->gameObject(), 1.2f, 0.07f, 0.03f), {});
    // Without a third star score there is nothing to measure the score against.
    if (m_ScoreStar3 <= 0) return;
    const float r = static_cast<float>(score) / static_cast<float>(m_ScoreStar3);
    if (r >= Start1_Score_Percent) Stars[0]->SetActive(true);
    if (r >= Start2_Score_Percent) Stars[1]->SetActive(true);
    if (r >= 1) Stars[2]->SetActive(true);
    ScoreGauge->SetFillAmount(r * Start3_Gauge_Percent);
}

engine::Vector2 UI_ThreeMatch::GoalSlotPosition(int index) const {
    const engine::Vector3 local =
        m_ListGoalItem[static_cast<std::size_t>(index)]->transform().localPosition();
    return {GoalRowAt.x + local.x * GoalRowScale, GoalRowAt.y + local.y * GoalRowScale};
}

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    for (GoalItem* goal : m_ListGoalItem) goal->gameObject().SetActive(false);
    const std::size_t count = std::min(listInfo.size(), m_ListGoalItem.size());
    for (std::size_t i = 0; i < count; ++i) {
        m_ListGoalItem[i]->gameObject().SetActive(true);
        m_ListGoalItem[i]->SetInfo(listInfo[i], static_cast<int>(i));
    }
    static const std::vector<std::vector<float>> layouts = {
        {0}, {-30, 30}, {-60, 0, 60}, {-75, -25, 25, 75}};
    if (count == 0) return;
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
    if (runner != nullptr && runner->View() != nullptr && runner->BoardCamera() != nullptr &&
        ui != nullptr) {
        const Board* bd = runner->Match().GetBoard(cell.x, cell.y);
        const engine::GameObject* object = bd != nullptr ? runner->View()->CellObject(bd) : nullptr;
        if (object != nullptr) {
            const engine::Vector3 screen =
                runner->BoardCamera()->WorldToScreenPoint(object->transform().position());
            const engine::Vector3 local =
                m_FlightLayer->transform().InverseTransformPoint(ui->ScreenToWorldPoint(screen));
            return {local.x, local.y};
        }
    }
    // No board on screen: where the cell would sit on a centred board.
    return {(static_cast<float>(cell.x) - 4) * CellPixels,
            (4 - static_cast<float>(cell.y)) * CellPixels};
}

engine::Camera* UI_ThreeMatch::UiCamera() const {
    for (const engine::Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::UIRoot>() != nullptr) {
            return engine::UITools::CameraOf(t->gameObject());
        }
    }
    return nullptr;
}

engine::GameObject* UI_ThreeMatch::NewFlightSprite(const std::string& sprite, engine::Vector2 at,
                                                   engine::Vector2 size) {
    engine::UISprite* s =
        engine::UITools::AddSprite(*m_FlightLayer, "GetMissionItem", sprite, size, 20);
    s->transform().SetLocalPosition({at.x, at.y, 0});
    return &s->gameObject();
}

engine::Routine UI_ThreeMatch::Co_FlyToGoal(engine::GameObject* sprite, int index, int sequence,
                                            std::function<void()> action) {
    const engine::Vector3 from = sprite->transform().localPosition();
    const engine::Vector2 start{from.x, from.y};
    const engine::Vector2 end = GoalSlotPosition(index);
    const engine::Vector2 middle{FlightBowX, (start.y + end.y) / 2};
    float speed = std::max(0.02f - 0.003f * static_cast<float>(sequence), 0.0f);
    float t = 0;
    while (true) {
        speed += engine::Time::deltaTime() * 0.01f;
        t += speed;
        if (t > 1) {
            engine::GameObject::Destroy(sprite);
            if (action) action();
            co_return;
        }
        const engine::Vector2 p = Bezier2(start, middle, end, t);
        sprite->transform().SetLocalPosition({p.x, p.y, 0});
        sprite->transform().SetLocalRotation(t * 360.0f);
        co_await engine::NextFrame{};
    }
}

engine::Routine UI_ThreeMatch::Co_Flight(engine::GameObject* sprite, int index, int sequence,
                                         bool scale, std::function<void()> action) {
    if (scale) {
        StartCoroutine(Co_Pulse(sprite, 1.5f, 0.2f, 0.2f));
        co_await engine::WaitForSeconds{0.2f};
    }
    co_await Co_FlyToGoal(sprite, index, sequence, std::move(action));
}

engine::Routine UI_ThreeMatch::Co_SteleFlight(engine::GameObject* sprite, int index, int sequence,
                                              bool scale, std::function<void()> action) {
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
        angle = target;
    }
    sprite->transform().SetLocalRotation(0);
    if (scale) SetScale(*sprite, 1);
    if (SoundManager* sound = SoundManager::Find()) sound->PlayEffect("object_down", false, 1.0f);
    co_await Co_FlyToGoal(sprite, index, sequence, std::move(action));
}

void UI_ThreeMatch::GetMissionItemAnim(GoalFlightSource from, int index, MissionKind kind,
                                       int sequence, bool scale, std::function<void()> action) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ListGoalItem.size() ||
        !isActiveAndEnabled()) {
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
        !isActiveAndEnabled()) {
        if (action) action();
        return;
    }
    const std::string name =
        GoalItem::GetMissionSpriteName(static_cast<int>(kind)) + "_0" + std::to_string(steletype);
    engine::GameObject* sprite = NewFlightSprite(name, CellToHud(from), {144, 72});
    KeepFlight(StartCoroutine(Co_SteleFlight(sprite, index, sequence, scale, std::move(action))));
}

void UI_ThreeMatch::KeepFlight(engine::RoutineHandle flight) {
    std::erase_if(m_Flights, [](const engine::RoutineHandle& h) { return !h.running(); });
    m_Flights.push_back(flight);
}

void UI_ThreeMatch::CancelMissionItemAnims() {
    for (const engine::RoutineHandle& flight : m_Flights) StopCoroutine(flight);
    m_Flights.clear();
    if (m_FlightLayer == nullptr) return;
    for (std::size_t i = 0; i < m_FlightLayer->childCount(); ++i) {
        engine::GameObject::Destroy(m_FlightLayer->GetChild(i));
    }
}
