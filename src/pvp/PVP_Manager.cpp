/*
 * Keeps one match client reachable through Instance. Constructor and destructor maintain a list of
 * living clients, which Instance consults when its cached reference no longer resolves, adopting a
 * single survivor or creating a new client.
 */
#include "pvp/PVP_Manager.h"

#include <vector>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {

// Every client that exists, inactive ones and those awaiting destruction included.
std::vector<PVP_Manager*>& clients() {
    static std::vector<PVP_Manager*> list;
    return list;
}

}  // namespace

PVP_Manager::PVP_Manager() {
    clients().push_back(this);
}

PVP_Manager::~PVP_Manager() {
    std::erase(clients(), this);
}

PVP_Manager* PVP_Manager::Instance() {
    static engine::Ref<PVP_Manager> cached;
    if (PVP_Manager* client = cached.get()) return client;

    // A copy, because a client's destructor erases from the live list, which would invalidate the
    // loop below if it ran inside Destroy.
    const std::vector<PVP_Manager*> existing = clients();
    if (existing.size() == 1) {
        cached = engine::Ref<PVP_Manager>(existing.front());
        return existing.front();
    }
    if (existing.size() > 1) {
        Debug::LogError("Multiple Manager Found. Destory All.");
        for (PVP_Manager* client : existing) engine::GameObject::Destroy(&client->gameObject());
    }
    engine::GameObject* object = engine::GameObject::Create("PVP_Manager");
    engine::GameObject::DontDestroyOnLoad(object);
    PVP_Manager* client = object->AddComponent<PVP_Manager>();
    cached = engine::Ref<PVP_Manager>(client);
    return client;
}
