/*
 * Looks states up by name; with duplicates the first wins, without a match null.
 */
#include "engine/ui/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

}  // namespace engine
