/*
 * Eases an ordinary stage by the number of times it was failed. Setting reads the saved count,
 * lets Choose edit the manager's colour list in place, then passes the extra moves to the mission,
 * or to the stage's move limit when there is no mission.
 */
#include "match/CrazyLevel.h"

#include <algorithm>
#include <optional>

#include "data/GameData.h"
#include "data/stage/Stage.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"

namespace {

// Stage numbers above this are special missions and PVP maps, which get no help.
constexpr int kLastOrdinaryStage = 10000;
// Fewer colours than this and the board would run out of moves: none is taken away.
constexpr int kFewestColours = 5;

// Matches a goal's kind to a colour by number, and only for stages with an order mission; in
// others no colour is protected.
bool IsGoalColour(const Stage& stage, int colour) {
    if (!stage.isOrderNMission) return false;
    return std::any_of(
        stage.missionInfo.begin(), stage.missionInfo.end(),
        [colour](const MissionInfo& info) { return static_cast<int>(info.kind) == colour; });
}

// Searches from `from` down to RED for a colour the stage shows and its goals do not count.
std::optional<ColorType> PickColour(const Stage& stage, const std::vector<ColorType>& colors,
                                    int from) {
    for (int c = from; c >= static_cast<int>(ColorType::RED); --c) {
        // Checked anew for each pick: with five colours the first may go, but the four left then
        // refuse a second.
        if (static_cast<int>(colors.size()) < kFewestColours) return std::nullopt;
        const auto colour = static_cast<ColorType>(c);
        if (std::find(colors.begin(), colors.end(), colour) != colors.end() &&
            !IsGoalColour(stage, c)) {
            return colour;
        }
    }
    return std::nullopt;
}

void Remove(std::vector<ColorType>& colors, ColorType colour) {
    std::erase(colors, colour);
}

// Moves the colour to the end of the list, the place crazyColorProb applies to.
void Demote(std::vector<ColorType>& colors, ColorType colour) {
    Remove(colors, colour);
    colors.push_back(colour);
}

}  // namespace

CrazyLevel::Help CrazyLevel::Choose(int stageIndex, int failCount, const Stage& stage,
                                    std::vector<ColorType>& colors) {
    Help help;
    if (stageIndex > kLastOrdinaryStage || failCount < 3) return help;
    const int orange = static_cast<int>(ColorType::ORANGE);
    // Three failures give moves only. Four, five and six demote a colour with a chance of 7, 5 and
    // 3, and seven removes it.
    if (failCount < 8) {
        help.addMoves = 3;
        if (failCount == 3) return help;
        const std::optional<ColorType> colour = PickColour(stage, colors, orange);
        if (!colour) return help;
        if (failCount == 7) {
            Remove(colors, *colour);
        } else {
            Demote(colors, *colour);
            help.crazyColorProb = 15 - 2 * failCount;
        }
        return help;
    }
    // From eight failures one colour is always removed if it can be. A second is demoted at 8, 9
    // and 10 with 7, 5 and 3, and removed from 11 on.
    help.addMoves = 5;
    const std::optional<ColorType> first = PickColour(stage, colors, orange);
    if (!first) return help;
    Remove(colors, *first);
    // Starts just below the first pick, since the colours above it were already turned down.
    const std::optional<ColorType> second = PickColour(stage, colors, static_cast<int>(*first) - 1);
    if (!second) return help;
    if (failCount >= 11) {
        Remove(colors, *second);
    } else {
        Demote(colors, *second);
        help.crazyColorProb = 23 - 2 * failCount;
    }
    return help;
}

void CrazyLevel::Setting(MatchManager& mgr) {
    // Cleared before the early return, so no chance carries over from the stage before.
    mgr.m_CrazyColorProb = 0;
    if (!mgr.m_CSD || mgr.m_StageIndex > kLastOrdinaryStage) return;
    // Without game data the count is zero, which gives no help.
    const int failCount =
        mgr.m_GameData != nullptr ? mgr.m_GameData->SSD_GetData(mgr.m_StageIndex).FailCount : 0;
    const Help help = Choose(mgr.m_StageIndex, failCount, *mgr.m_CSD, mgr.m_AppearColor);
    mgr.m_CrazyColorProb = help.crazyColorProb;
    if (help.addMoves == 0) return;
    if (mgr.m_Mission != nullptr) {
        mgr.m_Mission->MoveAddCnt(MissionManager::MoveAddType::None, help.addMoves);
    } else {
        mgr.m_CSD->limit_Move += help.addMoves;
    }
}
