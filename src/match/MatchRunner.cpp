#include "match/MatchRunner.h"

#include <algorithm>

#include "board/MatchDefine.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/Layers.h"
#include "match/MatchManager.h"
#include "match/StageAnalytics.h"
#include "match/mission/MissionFoodSpawner.h"
#include "match/mission/MissionManager.h"
#include "match/mission/MissionSink.h"
#include "match/view/BoardView.h"

namespace {

constexpr float kDesignWidth = 720.0f;
constexpr float kDesignHeight = 1280.0f;
constexpr float kSideMargin = 20.0f;  // pixels left free at each side of the board
// The placement sets the board this far below the middle of the HUD's anchors; the bottom
// anchor stands twice as high above the bottom bar, so the board fills the free area.
constexpr float kBottomPointLift = 0.99f;

}  // namespace

MatchRunner::MatchRunner() = default;

MatchRunner::~MatchRunner() {
    if (Instance == this) Instance = nullptr;
    // Before the sink and the spawner go.
    m_Ports.clear();
}

float MatchRunner::BoardOrthographicSize() {
    const float board = MatchDefine::BoardWidth * MatchDefine::MaxX;
    // Pixels per unit that fit the board across the screen and between the HUD areas.
    const float across = (kDesignWidth - 2 * kSideMargin) / board;
    const float between = (kDesignHeight - kHudTop - kHudBottom) / board;
    const float pixelsPerUnit = std::min(across, between);
    return kDesignHeight / pixelsPerUnit / 2.0f;
}

void MatchRunner::Awake() {
    Instance = this;
    m_Mgr = std::make_unique<MatchManager>();
    m_Mgr->SetHost(this);
    m_Mgr->FirstFillEnded = [this] { RunTurn(); };
    // The scene's goal keeper hears the board's reports through the mission sink.
    m_Mission = std::make_unique<MissionManager>();
    m_Mission->Matchmgr = m_Mgr.get();
    m_Mgr->m_Mission = m_Mission.get();
    m_Mgr->m_GameData = StageAnalytics::Progress();
    m_Mission->m_GameData = m_Mgr->m_GameData;
    m_Sink = std::make_unique<MissionSink>();
    m_FoodSpawner = std::make_unique<MissionFoodSpawner>();

    // The game field's origin is the centre of the top-left cell; each stage places it.
    m_GameField = engine::GameObject::Create("GameField", &gameObject());
    m_View = m_GameField->AddComponent<BoardView>();
    m_Mgr->m_Copies = m_View;
    m_Mgr->m_GameField = m_GameField;

    // Shifted down by half the difference of the HUD areas to centre the board between them.
    const float size = BoardOrthographicSize();
    const float unitsPerPixel = 2 * size / kDesignHeight;
    m_Camera = engine::GameObject::Create("BoardCamera", &gameObject());
    m_Camera->transform().SetLocalPosition({0, (kHudTop - kHudBottom) / 2 * unitsPerPixel, -10});
    m_BoardCamera = m_Camera->AddComponent<engine::Camera>();
    m_BoardCamera->SetOrthographicSize(size);
    m_BoardCamera->SetCullingMask(engine::Layers::Mask(engine::Layers::Default));
    m_BoardCamera->SetDepth(-1);
    m_GameField->SetActive(false);
    m_Camera->SetActive(false);
}

bool MatchRunner::StartGame(int stage) {
    if (!m_Mgr->StartGame(stage)) return false;
    ShowBoard();
    return true;
}

void MatchRunner::StartGame(const Stage& stage) {
    m_Mgr->StartGame(stage);
    ShowBoard();
}

float MatchRunner::TopPoint() const {
    const float size = BoardOrthographicSize();
    const float unitsPerPixel = 2 * size / kDesignHeight;
    return m_Camera->transform().position().y + size - kHudTop * unitsPerPixel;
}

float MatchRunner::BottomPoint() const {
    const float size = BoardOrthographicSize();
    const float unitsPerPixel = 2 * size / kDesignHeight;
    return m_Camera->transform().position().y - size + kHudBottom * unitsPerPixel +
           2 * kBottomPointLift;
}

void MatchRunner::ShowBoard() {
    m_Camera->SetActive(true);
    m_Mgr->BoardPosionSetting(TopPoint(), BottomPoint());
    m_View->Build(*m_Mgr);
}

void MatchRunner::Update() {
    // Routines resume after the update, so a first fill still running would let its ready-made
    // runs burst: the fill's end runs this frame's turn instead.
    if (!m_Mgr->IsFilling()) RunTurn();
}

void MatchRunner::RunTurn() {
    // Without the screens' flow there is no goals popup to close, so a built stage, however
    // it was started (a restart or a replay too), begins play on its first frame.
    if (m_Mgr->m_MatchState == MatchState::PrepareGame && MatchManager::Flow() == nullptr) {
        m_Mgr->SetMatchState(MatchState::Playing);
    }
    m_Mgr->Update();
}
