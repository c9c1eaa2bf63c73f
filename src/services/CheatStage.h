#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
class UIInput;
}  // namespace engine

// The hidden developer panel: a sequence of presses on two screen buttons shows it; it
// opens stages, fills their stars and resets the save data. Its presses and submits do
// nothing unless the application root's cheat mode is on.
class CheatStage : public engine::Behaviour {
public:
    enum class CommandID { Left = 0, Right = 1 };

    // Stages the panel can open and reset.
    static constexpr int kStageCount = 600;

    engine::GameObject* LeftButton = nullptr;
    engine::GameObject* RightButton = nullptr;
    engine::UIInput* StageInput = nullptr;
    engine::UIInput* TiemScaleInput = nullptr;
    std::vector<CommandID> Command;
    std::vector<CommandID> CommandInput;

    // Seconds from the first press of an unfinished sequence to its clearing.
    static constexpr float kCommandWindow = 1;

    static bool isCanUseCheat();
    void PushCommand(engine::Transform& item);
    void RunResetCommand();
    void SubmitCheat();
    void OnClickReSet();
    void OnClickClose();

    // Whole-text parses, surrounding spaces allowed; nothing for anything else.
    static std::optional<int> ParseStage(std::string_view text);
    static std::optional<float> ParseTimeScale(std::string_view text);

protected:
    void OnEnable() override { RunResetCommand(); }

private:
    std::optional<float> clearAt_;
};
