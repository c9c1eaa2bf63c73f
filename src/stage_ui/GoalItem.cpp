/*
 * Shows one goal of a stage as an icon with either a remaining count or a check mark. Build
 * creates the three widgets, SetInfo fills them for a goal, and SetLabel is then enough to update
 * progress. The count and the check are never shown together once SetLabel has run.
 */
#include "stage_ui/GoalItem.h"

#include <array>
#include <string_view>

#include "board/view/BoardSpriteName.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

namespace {

// Indexed by MissionKind 1..41.
constexpr std::array<std::string_view, 41> MissionSprites = {
    "item_01",           "item_02",
    "item_03",           "item_04",
    "item_05",           "item_06",
    "item_donut",        "item_spiral",
    "panel_bread_01",    "panel_lolly_cage_01",
    "panel_ice_cage_01", "panel_cracker_rnd",
    "panel_bottle_01",   "panel_s_tree_03",
    "Mission_L",         "Mission_LL",
    "Mission_C",         "Mission_LC",
    "Mission_CC",        "Mission_B",
    "Mission_LB",        "Mission_BC",
    "Mission_BB",        "item_rainbow",
    "Mission_LR",        "Mission_CR",
    "Mission_BR",        "Mission_RR",
    "Mission_TimeBomb",  "panel_wafer_01",
    "Food_01",           "Food_02",
    "Food_03",           "Food_04",
    "Food_05",           "Food_06",
    "Mission_Bear",      "panel_icecream_01",
    "panel_jam",         "",
    "panel_Stele"};

}  // namespace

std::string GoalItem::GetMissionSpriteName(int kind) {
    // Kinds start at 1 and the table at 0, so kind 7 reads entry 6, "item_donut". Kinds 0 and 42
    // fall outside and give an empty name.
    if (kind < 1 || kind > static_cast<int>(MissionSprites.size())) return {};
    return std::string(MissionSprites[static_cast<std::size_t>(kind - 1)]);
}

std::string GoalItem::GetNormalSpriteName(int kind) {
    if (kind < 1 || kind > 6) return {};
    return BoardSpriteName::OfPiece(ItemType::Normal, kind);
}

void GoalItem::Build(int depth) {
    engine::GameObject& self = gameObject();
    Icon = engine::UITools::AddSprite(self, "Icon", "", {IconSize, IconSize}, depth);
    CountLabel = engine::UITools::AddLabel(self, "Count", "0", 14, depth + 2);
    // With IconSize 40 the count stands at y -28, below the icon, and the check at (14, -14), over
    // its lower right corner.
    CountLabel->transform().SetLocalPosition({0, -IconSize * 0.5f - 8, 0});
    Check = engine::UITools::AddSprite(self, "Check", "icon_check", {18, 18}, depth + 2);
    Check->transform().SetLocalPosition({IconSize * 0.35f, -IconSize * 0.35f, 0});
    Check->gameObject().SetActive(false);
}

void GoalItem::SetInfo(const MissionInfo& info, int index) {
    m_Info = info;
    m_Index = index;
    SetSprite(static_cast<int>(info.kind));
    // Comes after m_Info is stored, because SetLabel writes the count into it.
    SetLabel(info.count, false);
    transform().SetLocalPosition(m_LocalPos);
}

void GoalItem::SetSprite(int kind) {
    if (Icon != nullptr) Icon->SetSprite(GetMissionSpriteName(kind));
}

void GoalItem::SetLabel(int num, bool per) {
    m_Info.count = num;
    // A percentage never counts as done here: 0 with `per` shows "0%", while a plain 0 hides the
    // count and shows the check.
    const bool done = num <= 0 && !per;
    if (CountLabel != nullptr) {
        CountLabel->SetText(std::to_string(num) + (per ? "%" : ""));
        CountLabel->gameObject().SetActive(!done);
    }
    if (Check != nullptr) Check->gameObject().SetActive(done);
}
