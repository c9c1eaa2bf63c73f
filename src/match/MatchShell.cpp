#include "match/MatchShell.h"

#include <memory>
#include <string>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "match/MatchRunner.h"
#include "shell/GameManager.h"
#include "shell/ShellScenes.h"
#include "shell/ports/ShellPorts.h"

namespace {

class MatchServices : public MatchPort {
public:
    void StartGame(int stage) override {
        if (MatchRunner::Instance == nullptr) {
            Debug::LogError("StartGame: no match runner for stage " + std::to_string(stage));
            return;
        }
        MatchRunner::Instance->StartGame(stage);
    }
};

}  // namespace

void RegisterMatchWithShell() {
    Port<MatchPort>::Set(std::make_shared<MatchServices>());
    AddThreematchPart([](GameManager& /*root*/) {
        engine::GameObject::Create("MatchManager")->AddComponent<MatchRunner>();
    });
}
