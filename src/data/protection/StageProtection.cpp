/*
 * Shuffles a stage's three cell arrays for storage and puts them back in order after reading.
 * Protect leaves an enciphered permutation for each array and an identity text in the stage
 * itself; Unscramble tests the identity text first and moves cells only when it holds. The keys
 * stay in the stage afterwards, so a second Unscramble would move the cells again.
 */
#include "data/protection/StageProtection.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "data/protection/ObfuscationBoardData.h"
#include "data/protection/SecurityStageData.h"
#include "data/stage/Stage.h"

namespace {

using ZunikLoader::ObfuscationBoardData;
using ZunikLoader::SecurityStageData;

constexpr int kSwapPasses = 3;

// Slot i receives the cell from slot perm[i]: with perm 2, 0, 1 the cells a, b, c become c, a, b.
// Returns the enciphered permutation, which Restore needs.
template <class T>
std::string Scramble(std::array<T, Stage::CellCount>& cells) {
    std::vector<int> perm =
        ObfuscationBoardData::Obfuscate(static_cast<int>(cells.size()), kSwapPasses);
    std::string key = SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::_str_array, false);
    auto original = cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = original[static_cast<std::size_t>(perm[i])];
    }
    return key;
}

// The permutation stored under key when it is one of 0 .. count - 1.
std::optional<std::vector<int>> StoredPermutation(const std::string& key, std::size_t count) {
    std::vector<int> perm = ObfuscationBoardData::Revert(SecurityPlayerPrefs::Decrypt(key, false));
    if (perm.size() != count) return std::nullopt;
    // The right size, the range and no repeats together prove a permutation, so Restore fills each
    // slot exactly once.
    std::vector<bool> seen(count, false);
    for (int index : perm) {
        if (index < 0 || static_cast<std::size_t>(index) >= count ||
            seen[static_cast<std::size_t>(index)]) {
            return std::nullopt;
        }
        seen[static_cast<std::size_t>(index)] = true;
    }
    return perm;
}

template <class T>
void Restore(std::array<T, Stage::CellCount>& cells, const std::string& key, const char* name,
             int stageNumber) {
    auto perm = StoredPermutation(key, cells.size());
    if (!perm) {
        Debug::LogWarning("stage " + std::to_string(stageNumber) + ": the stored order of " + name +
                          " is not a permutation of the 81 cells; " + name + " stay as read");
        return;
    }
    // Undoes Scramble: with perm 2, 0, 1 the stored c, a, b go to slots 2, 0, 1 and give a, b, c.
    auto stored = cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[static_cast<std::size_t>((*perm)[i])] = stored[i];
    }
}

}  // namespace

void StageProtection::Protect(Stage& stage, int stageNumber) {
    // Drawn first because the identity text contains it.
    stage._SRKey = SecurityStageData::CreateSRKey();
    SecurityStageData identity(std::to_string(stageNumber), std::to_string(stage._SRKey));
    stage._SecurityKey = identity.Encrypt();
    stage._ORIKey = Scramble(stage.items);
    stage._ORCKey = Scramble(stage.colors);
    stage._ORPKey = Scramble(stage.panels);
}

bool StageProtection::Unscramble(Stage& stage, int stageNumber) {
    bool holds = SecurityStageData::CheckKey(std::to_string(stageNumber),
                                             std::to_string(stage._SRKey), stage._SecurityKey);
    if (!holds) {
        // A stage without an identity text returns false with no warning.
        if (!stage._SecurityKey.empty()) {
            Debug::LogWarning("stage " + std::to_string(stageNumber) +
                              ": the protection check failed; the cells are used as stored");
        }
        return false;
    }
    Restore(stage.items, stage._ORIKey, "items", stageNumber);
    Restore(stage.colors, stage._ORCKey, "colors", stageNumber);
    Restore(stage.panels, stage._ORPKey, "panels", stageNumber);
    return true;
}
