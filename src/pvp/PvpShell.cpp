/*
 * Plugs PVP into the shell through a service port and a scene callback, so the shell needs no PVP
 * headers.
 */
#include "pvp/PvpShell.h"

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "pvp/PVP_Manager.h"
#include "pvp/UI_PVP.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"

namespace {

class PvpServices : public PvpPort {
public:
    // Only the creation matters here; the returned pointer is dropped.
    void EnsureClient() override { PVP_Manager::Instance(); }
};

}  // namespace

void RegisterPvpWithShell() {
    // Static, so the object outlives the registration that refers to it.
    static PvpServices client;
    engine::Port<PvpPort>::RegisterForProgram(client);
    AddThreematchPart([](GameManager& root) {
        engine::GameObject* screen = engine::GameObject::Create("UI_PVP");
        root.m_UIRootInfo.push_back(screen->AddComponent<UI_PVP>());
    });
}
