/*
 * Builds the match engine's scene object and hands the shell a callback that does so; the port
 * registrations are stored in the runner, so they last as long as it does.
 */
#include "match/MatchShell.h"

#include "board/ports/IMissionSink.h"
#include "board/spawn/IFoodSpawner.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "match/MatchRunner.h"
#include "match/mission/MissionFoodSpawner.h"
#include "match/mission/MissionSink.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"

MatchRunner* CreateMatchObject() {
    auto* runner = engine::GameObject::Create("MatchManager")->AddComponent<MatchRunner>();
    runner->m_Ports.push_back(engine::Port<MatchPort>::Register(*runner));
    // Sink() and FoodSpawner() dereference objects that Awake creates, so Awake must have run by
    // now.
    runner->m_Ports.push_back(engine::Port<IMissionSink>::Register(runner->Sink()));
    runner->m_Ports.push_back(engine::Port<IFoodSpawner>::Register(runner->FoodSpawner()));
    return runner;
}

void RegisterMatchWithShell() {
    AddThreematchPart([](GameManager& /*root*/) { CreateMatchObject(); });
}
