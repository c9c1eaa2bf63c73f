/*
 * Builds the waiting indicator and switches it on and off. Create makes an object for the
 * component and a child root that holds the cover and both looks; SetShow toggles that root and
 * picks the look, and Start applies the remembered state. Instance points at the newest indicator,
 * so callers can reach it without a reference.
 */
#include "services/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"

namespace {

// Above the popups (30) and the advert screen.
constexpr int kLoadingDepth = 60;

}  // namespace

Loading* Loading::Instance = nullptr;

Loading::Loading() {
    Instance = this;
}

Loading::~Loading() {
    // A newer indicator may already have taken over Instance; clearing it regardless would lose
    // that one.
    if (Instance == this) Instance = nullptr;
}

Loading* Loading::Create(engine::GameObject& parent) {
    using engine::UITools;
    engine::GameObject* object = UITools::AddChild(parent, "Loading");
    auto* loading = object->AddComponent<Loading>();
    engine::GameObject* root = UITools::AddChild(*object, "root");
    root->AddComponent<engine::UIPanel>()->SetDepth(kLoadingDepth);
    engine::UISprite* cover = UITools::AddSprite(*root, "Cover", "bg_black", {2400, 2400}, 0);
    cover->SetType(engine::UISpriteType::Sliced);
    cover->SetColor({0, 0, 0, 0.5f});
    cover->gameObject().AddComponent<engine::BoxCollider2D>();
    loading->loading1 =
        &UITools::AddSprite(*root, "loading1", "loading_circle", {120, 120}, 1)->gameObject();
    loading->loading2 =
        &UITools::AddSprite(*root, "loading2", "loading_icon", {200, 200}, 1)->gameObject();
    loading->root = root;
    // Hides just the child, so the object that carries the component stays active.
    root->SetActive(false);
    return loading;
}

void Loading::Start() {
    // SetShow may have run before Start, so m_isShow is applied here instead of hiding outright.
    if (root != nullptr) root->SetActive(m_isShow);
}

void Loading::SetShow(bool v, LoadingType type) {
    if (root != nullptr) root->SetActive(v);
    m_isShow = v;
    if (!v || loading1 == nullptr || loading2 == nullptr) return;
    if (type == LoadingType::Circle) {
        loading1->SetActive(true);
        loading2->SetActive(false);
    } else if (type == LoadingType::Icon) {
        loading1->SetActive(false);
        loading2->SetActive(true);
    }
}
