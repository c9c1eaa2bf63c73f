#include "shell/ShellScenes.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"
#include "shell/Splash.h"
#include "shell/UI_Base.h"
#include "shell/UI_Main.h"
#include "shell/pool/ObjectPool.h"

namespace {

std::vector<std::function<void(GameManager&)>>& parts() {
    static std::vector<std::function<void(GameManager&)>> list;
    return list;
}

// Every clip under the resource root's Sound folder, by name.
std::vector<Sound> SoundList() {
    std::set<std::string> names;
    std::error_code ec;
    const auto folder = engine::Resources::Root() / "Sound";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg")) {
            names.insert(entry.path().stem().string());
        }
    }
    std::vector<Sound> list;
    for (const auto& name : names) {
        Sound sound;
        sound.Clip = name;
        list.push_back(std::move(sound));
    }
    return list;
}

void BuildLogo() {
    engine::GameObject* root = engine::GameObject::Create("Splash");
    engine::GameObject* first = engine::GameObject::Create("googlelogo", root);
    engine::GameObject* company = engine::GameObject::Create("companylogo", root);
    root->SetActive(false);
    auto* splash = root->AddComponent<Splash>();
    splash->googlelogo = first;
    splash->companylogo = company;
    root->SetActive(true);
    engine::GameObject::Create("Timechk")->AddComponent<Timechk>();
}

void BuildThreematch() {
    engine::GameObject* sound = engine::GameObject::Create("SoundManager");
    sound->SetActive(false);
    sound->AddComponent<SoundManager>()->List_Sound = SoundList();
    sound->SetActive(true);
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();

    engine::GameObject* rootObject = engine::GameObject::Create("GameManager");
    auto* root = rootObject->AddComponent<GameManager>();
    root->WorldCamera = engine::GameObject::Create("WorldCamera");
    root->UICamera = engine::GameObject::Create("UICamera");
    root->MatchCamera = engine::GameObject::Create("MatchCamera");
    root->m_WorldMap = engine::GameObject::Create("WorldMap");

    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    engine::GameObject* mainObject = engine::GameObject::Create("UI_Main", uiRoot);
    mainObject->SetActive(false);
    auto* title = mainObject->AddComponent<UI_Main>();
    title->Top_Anchor = engine::GameObject::Create("Top_Anchor", mainObject);
    title->Bottom_Anchor = engine::GameObject::Create("Bottom_Anchor", mainObject);
    title->Progress_barbg = engine::GameObject::Create("Progress_barbg", title->Bottom_Anchor);
    title->Progress_bar = engine::GameObject::Create("Progress_bar", title->Progress_barbg);
    title->Porcess_txt = engine::GameObject::Create("Porcess_txt", title->Bottom_Anchor);
    mainObject->SetActive(true);
    root->m_UIRootInfo.push_back(title);

    for (const auto& part : parts()) part(*root);
    // The scene lists the root screens in state order, so the world map's comes second.
    std::stable_sort(
        root->m_UIRootInfo.begin(), root->m_UIRootInfo.end(),
        [](const UI_Base* a, const UI_Base* b) { return a->m_GameState < b->m_GameState; });
}

}  // namespace

void RegisterShellScenes() {
    engine::SceneManager::Register("logo", BuildLogo);
    engine::SceneManager::Register("Threematch", BuildThreematch);
}

void AddThreematchPart(std::function<void(GameManager&)> part) {
    parts().push_back(std::move(part));
}

void ClearThreematchParts() {
    parts().clear();
}
