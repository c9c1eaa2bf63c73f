/*
 * Builds the start-up scenes in code and registers their builders with the scene manager. The
 * builders create objects, dress them with sprites and labels through small helpers, and hand them
 * to the components that drive each scene. Where a component needs its fields on waking, its
 * object stays inactive until they are set. The match scene also runs a list of added parts,
 * through which other subsystems place objects and screens, and then sorts the screens by state.
 */
#include "shell/ShellScenes.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/base/Port.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "shell/GameManager.h"
#include "shell/LogoMovie.h"
#include "shell/SoundManager.h"
#include "shell/Splash.h"
#include "shell/UI_Base.h"
#include "shell/UI_Main.h"
#include "shell/share/ShareScreenShot.h"

namespace {

// Held in a function so that the list exists at its first use, whichever code adds a part first.
std::vector<std::function<void(GameManager&)>>& parts() {
    static std::vector<std::function<void(GameManager&)>> list;
    return list;
}

// Every clip under the resource root's Sound folder, by name.
std::vector<Sound> SoundList() {
    // The set removes duplicates and gives a fixed order, which a directory listing does not
    // promise: click.wav and click.ogg become one clip, "click".
    std::set<std::string> names;
    std::error_code ec;
    const auto folder = engine::Resources::Root() / "Sound";
    // With the error code passed in, a folder that can't be opened gives no entries instead of an
    // exception, and the list comes out empty.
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

// Larger than any screen shape the design size is fitted into, so backgrounds cover the
// extra room past the design edges too.
constexpr engine::Vector2 kBackdropSize{2400, 2400};

engine::UISprite* AddBackdrop(engine::GameObject& parent, std::string sprite, engine::Color tint) {
    engine::UISprite* backdrop =
        engine::UITools::AddSprite(parent, "Background", std::move(sprite), kBackdropSize, 0);
    backdrop->SetType(engine::UISpriteType::Sliced);
    backdrop->SetColor(tint);
    return backdrop;
}

// Returns the label so that a caller can go on to add an outline or take its object, as the title
// screen does for Porcess_txt.
engine::UILabel* AddTitle(engine::GameObject& parent, std::string name, std::string text,
                          int fontSize, engine::Color color, engine::Vector2 position) {
    engine::UILabel* label =
        engine::UITools::AddLabel(parent, std::move(name), std::move(text), fontSize, 2);
    label->SetBold(true);
    label->SetColor(color);
    label->transform().SetLocalPosition(position);
    return label;
}

void BuildIntro() {
    engine::GameObject* uiRoot = engine::UITools::CreateRoot("UI Root");
    engine::GameObject* root = engine::UITools::AddChild(*uiRoot, "LogoMovie");
    AddBackdrop(*root, "bg_white", engine::Color::white());
    engine::GameObject* movie = engine::UITools::AddChild(*root, "Movie");
    AddTitle(*movie, "Title", "Pelorin", 132, engine::Color::FromBytes(40, 40, 48), {0, 0});
    root->AddComponent<LogoMovie>()->movie = movie;
}

void BuildLogo() {
    engine::GameObject* uiRoot = engine::UITools::CreateRoot("UI Root");
    engine::GameObject* root = engine::UITools::AddChild(*uiRoot, "Splash");
    engine::GameObject* first = engine::UITools::AddChild(*root, "googlelogo");
    AddBackdrop(*first, "bg_blue", engine::Color::FromBytes(120, 150, 210));
    AddTitle(*first, "Title", "Pelorin", 132, engine::Color::white(), {0, 40})
        ->SetEffect(engine::TextEffect::Outline, engine::Color::FromBytes(16, 36, 80));
    AddTitle(*first, "Subtitle", "Match three, make it shine", 34,
             engine::Color::FromBytes(255, 226, 120), {0, -70});
    engine::GameObject* company = engine::UITools::AddChild(*root, "companylogo");
    AddBackdrop(*company, "bg_white", engine::Color::white());
    AddTitle(*company, "Company", "Pelorin Studio", 72, engine::Color::FromBytes(40, 40, 48),
             {0, 0});
    // Inactive while the component is added and its fields are set, because Splash::Awake switches
    // both logos and needs the pointers by then.
    root->SetActive(false);
    auto* splash = root->AddComponent<Splash>();
    splash->googlelogo = first;
    splash->companylogo = company;
    root->SetActive(true);
    // Timechk keeps its object across the scene change, so it gets one of its own; placed under
    // the UI root, it would be tied to this scene's objects.
    engine::GameObject::Create("Timechk")->AddComponent<Timechk>();
}

// The title screen: backdrop and title above, the loading bar near the bottom.
UI_Main* BuildTitleScreen(engine::GameObject& uiRoot) {
    engine::GameObject* mainObject = engine::UITools::AddChild(uiRoot, "UI_Main");
    // Stays inactive until the last field below is filled, so that UI_Main wakes with its anchors,
    // bar and text in place.
    mainObject->SetActive(false);
    auto* title = mainObject->AddComponent<UI_Main>();
    // The world map is switched on under the title during start-up; the title stays in front.
    mainObject->AddComponent<engine::UIPanel>()->SetDepth(10);
    AddBackdrop(*mainObject, "bg_sky", engine::Color::FromBytes(150, 170, 220));

    title->Top_Anchor = engine::UITools::AddChild(*mainObject, "Top_Anchor");
    title->Top_Anchor->transform().SetLocalPosition({0, 260});
    AddTitle(*title->Top_Anchor, "Title", "Pelorin", 144, engine::Color::white(), {0, 0})
        ->SetEffect(engine::TextEffect::Outline, engine::Color::FromBytes(16, 36, 80));

    title->Bottom_Anchor = engine::UITools::AddChild(*mainObject, "Bottom_Anchor");
    // Positions of children are relative to this anchor: the "Ready!" text at -80 ends up at -500
    // in the title screen.
    title->Bottom_Anchor->transform().SetLocalPosition({0, -420});
    engine::UISprite* barBack = engine::UITools::AddSprite(*title->Bottom_Anchor, "Progress_barbg",
                                                           "gauge_black", {580, 48}, 2);
    barBack->SetType(engine::UISpriteType::Sliced);
    title->Progress_barbg = &barBack->gameObject();
    // The bar is 24 narrower and 18 lower than its background, which leaves a rim of 12 at the
    // sides and 9 above and below when both are centred.
    engine::UISprite* bar = engine::UITools::AddSprite(*title->Progress_barbg, "Progress_bar",
                                                       "Progress_bar", {556, 30}, 3);
    bar->SetType(engine::UISpriteType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillOrigin(engine::FillOrigin::Left);
    // Starts empty. With a horizontal fill from the left, a larger amount makes the bar grow to
    // the right.
    bar->SetFillAmount(0);
    title->Progress_bar = &bar->gameObject();
    AddTitle(*title->Progress_barbg, "Loading", "Loading...", 36, engine::Color::white(), {0, 62});
    title->Porcess_txt = &AddTitle(*title->Bottom_Anchor, "Porcess_txt", "Ready!", 44,
                                   engine::Color::FromBytes(255, 226, 120), {0, -80})
                              ->gameObject();
    mainObject->SetActive(true);
    return title;
}

void BuildThreematch() {
    engine::GameObject* sound = engine::GameObject::Create("SoundManager");
    // SoundManager::Awake builds its lookup table from List_Sound, so the list must be complete
    // before the object is switched on. A list set after that would not be registered.
    sound->SetActive(false);
    sound->AddComponent<SoundManager>()->List_Sound = SoundList();
    sound->SetActive(true);
    engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
    engine::GameObject::Create("ShareScreenShot")->AddComponent<ShareScreenShot>();

    engine::GameObject* rootObject = engine::GameObject::Create("GameManager");
    auto* root = rootObject->AddComponent<GameManager>();
    root->m_WorldTablePort = engine::Port<IWorldTable>::Register(*root);
    // The cameras and the map object are made before the parts run, since each part receives the
    // manager and may use them.
    root->WorldCamera = engine::GameObject::Create("WorldCamera");
    root->UICamera = engine::GameObject::Create("UICamera");
    root->MatchCamera = engine::GameObject::Create("MatchCamera");
    root->m_WorldMap = engine::GameObject::Create("WorldMap");

    // Every root screen lives under this one UI root, so its single camera draws them all.
    engine::GameObject* uiRoot = engine::UITools::CreateRoot("UI Root");
    root->m_UIRootInfo.push_back(BuildTitleScreen(*uiRoot));

    // Parts run in the order they were added. They come before the sort so that the screens they
    // append are sorted too.
    for (const auto& part : parts()) part(*root);
    // The scene lists the root screens in state order, so the world map's comes second.
    std::stable_sort(
        root->m_UIRootInfo.begin(), root->m_UIRootInfo.end(),
        [](const UI_Base* a, const UI_Base* b) { return a->m_GameState < b->m_GameState; });
}

}  // namespace

void RegisterShellScenes() {
    // The names are the links between the scenes: Splash loads "Threematch" by this string, so a
    // name changed here must change there too.
    engine::SceneManager::Register(kFirstScene, BuildIntro);
    engine::SceneManager::Register("logo", BuildLogo);
    engine::SceneManager::Register("Threematch", BuildThreematch);
}

void AddThreematchPart(std::function<void(GameManager&)> part) {
    // Nothing checks for duplicates: a part added twice runs twice in each build.
    parts().push_back(std::move(part));
}

void ClearThreematchParts() {
    // Affects later builds only; objects that parts have already placed stay in their scene.
    parts().clear();
}
