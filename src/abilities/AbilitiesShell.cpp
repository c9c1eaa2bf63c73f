/*
 * Builds the scene object that runs the abilities and hooks its construction into the scene
 * set-up. Each construction yields one object with the effect manager, the ability manager and a
 * background child, and registers the managers behind the ports they serve. The ability manager
 * and the background share a single host that lasts for the whole process, so it looks up the
 * current match runner on each request instead of keeping one.
 */
#include "abilities/AbilitiesShell.h"

#include <vector>

#include "abilities/AbilityManager.h"
#include "abilities/BoardAbilityHost.h"
#include "abilities/effects/Background.h"
#include "abilities/effects/EffectManager.h"
#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/view/Camera.h"
#include "engine/view/SpriteRenderer.h"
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
            // With no runner or no view the list is empty, and a caller's loop over the sprites
            // does nothing.
            if (runner == nullptr || runner->View() == nullptr)
                return std::vector<engine::Transform*>{};
            return runner->View()->PieceSprites();
        });
        return made;
    }();
    return host;
}

// Behind everything on the board, filling the board camera's view.
constexpr int kBackgroundOrder = -10;
constexpr float kBackgroundDepth = 5;
constexpr float kBackgroundHeight = 1.6f;  // world units of the placeholder picture

void CreateBackground(engine::GameObject& parent) {
    engine::GameObject* object = engine::GameObject::Create("Background", &parent);
    // Kept inactive until the fields and transform are set, so the background first becomes active
    // with its picture names and host in place.
    object->SetActive(false);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(kBackgroundOrder);
    auto* background = object->AddComponent<Background>();
    background->m_ListBG = {"bg_match", "bg_pvp"};
    background->m_Host = &SceneHost();
    const MatchRunner* runner = MatchRunner::Instance;
    if (runner != nullptr && runner->BoardCamera() != nullptr) {
        const engine::Vector3 at = runner->BoardCamera()->transform().position();
        object->transform().SetPosition({at.x, at.y, kBackgroundDepth});
        // The orthographic size is half the view's height, so the picture is scaled to twice that:
        // a size of 4 gives 2 * 4 / 1.6 = 5.
        const float scale = 2 * MatchRunner::BoardOrthographicSize() / kBackgroundHeight;
        object->transform().SetLocalScale({scale, scale, 1});
    }
    object->SetActive(true);
}

}  // namespace

engine::GameObject* CreateAbilityObject() {
    engine::GameObject* object = engine::GameObject::Create("AbilityManager");
    auto* effects = object->AddComponent<EffectManager>();
    effects->m_MatchEffectsPort = engine::Port<IMatchEffects>::Register(*effects);
    auto* abilities = object->AddComponent<AbilityManager>();
    abilities->SetHost(&SceneHost());
    abilities->m_RunnerPort = engine::Port<IAbilityRunner>::Register(*abilities);
    abilities->m_GimmickPort = engine::Port<IGimmickAbilities>::Register(*abilities);
    CreateBackground(*object);
    return object;
}

void RegisterAbilitiesWithShell() {
    AddThreematchPart([](GameManager& /*root*/) { CreateAbilityObject(); });
}
