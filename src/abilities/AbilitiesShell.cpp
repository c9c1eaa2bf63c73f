#include "abilities/AbilitiesShell.h"

#include <vector>

#include "abilities/AbilityManager.h"
#include "abilities/BoardAbilityHost.h"
#include "abilities/effects/EffectManager.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "match/MatchRunner.h"
#include "match/view/BoardView.h"
#include "shell/ShellScenes.h"

namespace {

// One host serves every scene: it holds no board state of its own, only the way to the
// current scene's piece sprites.
BoardAbilityHost& SceneHost() {
    static BoardAbilityHost host = [] {
        BoardAbilityHost made;
        made.SetPieceSprites([] {
            const MatchRunner* runner = MatchRunner::Instance;
            if (runner == nullptr || runner->View() == nullptr)
                return std::vector<engine::Transform*>{};
            return runner->View()->PieceSprites();
        });
        return made;
    }();
    return host;
}

}  // namespace

engine::GameObject* CreateAbilityObject() {
    engine::GameObject* object = engine::GameObject::Create("AbilityManager");
    object->AddComponent<EffectManager>();
    auto* abilities = object->AddComponent<AbilityManager>();
    abilities->SetHost(&SceneHost());
    abilities->m_RunnerPort = engine::Port<IAbilityRunner>::Register(*abilities);
    return object;
}

void RegisterAbilitiesWithShell() {
    AddThreematchPart([](GameManager& /*root*/) { CreateAbilityObject(); });
}
