#pragma once

#include <memory>
#include <vector>

#include "engine/base/Port.h"
#include "engine/core/Behaviour.h"
#include "shell/ports/ShellPorts.h"

namespace engine {
class Camera;
}  // namespace engine

class BoardView;
class MatchManager;
class MissionManager;
class MissionFoodSpawner;
class MissionSink;
class Stage;

// The stage runner in the scene: owns the match engine, runs its turn step every frame and
// hosts the timed work of the swap and of the cells.
class MatchRunner : public engine::Behaviour, public MatchPort {
public:
    static inline MatchRunner* Instance = nullptr;

    MatchRunner();
    ~MatchRunner() override;

    // Loads stage `stage`, builds its board as scene objects and starts play. False, logged,
    // when the stage cannot be loaded.
    bool StartGame(int stage) override;
    // Starts a loaded stage the same way (the editor's play and scripted runs).
    void StartGame(const Stage& stage);

    MatchManager& Match() { return *m_Mgr; }
    MissionManager& Mission() { return *m_Mission; }
    BoardView* View() const { return m_View; }
    engine::GameObject* GameField() const { return m_GameField; }
    engine::Camera* BoardCamera() const { return m_BoardCamera; }
    // The goal keeper's ways into the board's reports and food spawns.
    MissionSink& Sink() { return *m_Sink; }
    MissionFoodSpawner& FoodSpawner() { return *m_FoodSpawner; }

    // What the scene that builds the runner registered of it; goes with it.
    std::vector<engine::PortRegistration> m_Ports;

    // Pixels of the 720x1280 design screen the HUD keeps free above and below the board.
    static constexpr float kHudTop = 300.0f;
    static constexpr float kHudBottom = 300.0f;
    // Orthographic size that fits the board between the HUD areas of the design screen.
    static float BoardOrthographicSize();
    // The HUD's top and bottom anchors as world heights under the board camera.
    float TopPoint() const;
    float BottomPoint() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowBoard();
    // The frame's turn: a built stage without the screens' flow begins play, then the current
    // step runs.
    void RunTurn();

    std::unique_ptr<MatchManager> m_Mgr;
    std::unique_ptr<MissionManager> m_Mission;
    std::unique_ptr<MissionSink> m_Sink;
    std::unique_ptr<MissionFoodSpawner> m_FoodSpawner;
    engine::GameObject* m_GameField = nullptr;
    engine::GameObject* m_Camera = nullptr;
    engine::Camera* m_BoardCamera = nullptr;
    BoardView* m_View = nullptr;
};
