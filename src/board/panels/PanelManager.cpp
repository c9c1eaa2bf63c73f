/*
 * Builds panels from two sources that meet on PanelType: the class table below and the templates
 * read from the resource. LoadTemplates has to succeed before CreatePanel or GetPanelInfo finds
 * anything. It fills m_Templates, from which new panels take their settings, and Dic_PanelInfo,
 * which answers questions about a kind's flags without a live panel. Both maps are replaced
 * together, so they describe the same set of kinds.
 */
#include "board/panels/PanelManager.h"

#include <string>

#include "board/KindClasses.h"
#include "board/TemplateTable.h"
#include "board/panels/BottleCagePanel.h"
#include "board/panels/BreadPanel.h"
#include "board/panels/CakePanel.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/CrackerPanel.h"
#include "board/panels/CreatorEmptyPanel.h"
#include "board/panels/CreatorPanel.h"
#include "board/panels/DefaultPanel.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/EnemyJamPanel.h"
#include "board/panels/FixedPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/IceCagePanel.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "board/panels/JamPanel.h"
#include "board/panels/JellyBearStartPanel.h"
#include "board/panels/LollyCagePanel.h"
#include "board/panels/MagicColorPanel.h"
#include "board/panels/OrvaneTreePanel.h"
#include "board/panels/RingPanel.h"
#include "board/panels/S_TreePanel.h"
#include "board/panels/SteleHidePanel.h"
#include "board/panels/StelePanel.h"
#include "board/panels/WaferPanel.h"
#include "board/panels/WarpInPanel.h"
#include "board/panels/WarpOutPanel.h"

namespace {

using Row = KindClass<PanelType, Panel>;

// The class of each panel kind.
constexpr Row kKindClasses[] = {
    {PanelType::JellyBearStart, Row::Make<JellyBearStartPanel>},
    {PanelType::FoodArrive, Row::Make<FoodArvPanel>},
    {PanelType::Warp_Out, Row::Make<WarpOutPanel>},
    {PanelType::Warp_In, Row::Make<WarpInPanel>},
    {PanelType::Creator_Key_TimeBomb, Row::Make<CreatorPanel>},
    {PanelType::Creator_Key_Food, Row::Make<CreatorPanel>},
    {PanelType::Creator_Key, Row::Make<CreatorPanel>},
    {PanelType::Creator_Sprial_TimeBomb, Row::Make<CreatorPanel>},
    {PanelType::Creator_Food_TimeBomb, Row::Make<CreatorPanel>},
    {PanelType::Creator_Food_Sprial, Row::Make<CreatorPanel>},
    {PanelType::Creator_TimeBomb, Row::Make<CreatorPanel>},
    {PanelType::Creator_Sprial, Row::Make<CreatorPanel>},
    {PanelType::Creator_Food, Row::Make<CreatorPanel>},
    {PanelType::Bottle_Cage, Row::Make<BottleCagePanel>},
    {PanelType::Ice_Cage, Row::Make<IceCagePanel>},
    {PanelType::Lolly_Cage, Row::Make<LollyCagePanel>},
    {PanelType::Fixed_Block, Row::Make<FixedPanel>},
    {PanelType::Bread_Block, Row::Make<BreadPanel>},
    {PanelType::IceCream_Creator, Row::Make<IceCreamCreatorPanel>},
    {PanelType::IceCream_Block, Row::Make<IceCreamPanel>},
    {PanelType::ConveyerBelt, Row::Make<ConveyerBeltPanel>},
    {PanelType::Cake_A, Row::Make<CakePanel>},
    {PanelType::Cake_B, Row::Make<CakePanel>},
    {PanelType::Cake_C, Row::Make<CakePanel>},
    {PanelType::Cake_D, Row::Make<CakePanel>},
    {PanelType::Cracker, Row::Make<CrackerPanel>},
    {PanelType::S_Tree, Row::Make<S_TreePanel>},
    {PanelType::MagicColor, Row::Make<MagicColorPanel>},
    {PanelType::Ring, Row::Make<RingPanel>},
    {PanelType::OrvaneTree_A, Row::Make<OrvaneTreePanel>},
    {PanelType::OrvaneTree_B, Row::Make<OrvaneTreePanel>},
    {PanelType::OrvaneTree_C, Row::Make<OrvaneTreePanel>},
    {PanelType::OrvaneTree_D, Row::Make<OrvaneTreePanel>},
    {PanelType::EnemyJam, Row::Make<EnemyJamPanel>},
    {PanelType::Jam, Row::Make<JamPanel>},
    {PanelType::Wafer_floor, Row::Make<WaferPanel>},
    {PanelType::Stele_Hide, Row::Make<SteleHidePanel>},
    {PanelType::Stele, Row::Make<StelePanel>},
    {PanelType::Creator_Empty, Row::Make<CreatorEmptyPanel>},
    {PanelType::Default_Full, Row::Make<DefaultPanel>},
    {PanelType::Default_Empty, Row::Make<EmptyPanel>},
};

// Builds a bare panel with no template and no cell. A null result marks a type that has no class,
// and LoadTemplates uses that as its test, making a panel and dropping it at once.
std::unique_ptr<Panel> MakeOfKind(PanelType type) {
    return MakeKind<PanelType, Panel>(kKindClasses, type);
}

// The flags of a kind as the template carries them; it stands for no live panel, so the
// kinds' live counts do not see it.
class PanelInfo : public Panel {};

}  // namespace

PanelManager::PanelManager() {
    // The manager constructed last becomes the one reached through Instance.
    Instance = this;
}

PanelManager::~PanelManager() {
    // The comparison keeps a newer manager registered when an older one is destroyed after it.
    if (Instance == this) Instance = nullptr;
}

bool PanelManager::LoadTemplates(std::string_view resourceName) {
    // The table is read into a local map, so nothing the manager already holds changes while
    // reading can still fail. The lambda tells the reader which types have a class.
    auto loaded = TemplateTable::Read<PanelType, PanelObj>(
        {resourceName, "panels", "PanelManager", "panel"},
        [](PanelType type) { return MakeOfKind(type) != nullptr; });
    if (!loaded) return false;
    // The type is the map key and has no entry in JsonFields<PanelObj>, so it is copied into each
    // object here.
    for (auto& [type, obj] : *loaded) obj.m_PanelType = type;
    m_Templates = std::move(*loaded);
    // A successful reload destroys the old info panels, so pointers obtained from GetPanelInfo
    // must not be kept across it.
    Dic_PanelInfo.clear();
    for (const auto& [type, obj] : m_Templates) {
        auto info = std::make_unique<PanelInfo>();
        info->ApplyTemplate(obj);
        // ApplyTemplate does not set the type, and Init, which normally does, is not called for an
        // info panel; it has no cell either.
        info->m_PanelType = type;
        Dic_PanelInfo[type] = std::move(info);
    }
    return true;
}

// The result has its flags, scores and sprites, but the caller still has to call Init, which sets
// the cell, type, defence and value.
std::shared_ptr<Panel> PanelManager::CreatePanel(PanelType type) const {
    auto it = m_Templates.find(type);
    if (it == m_Templates.end()) return nullptr;
    std::shared_ptr<Panel> panel = MakeOfKind(type);
    // The pointer is used without a test because templates are meant to exist only for types with
    // a row in kKindClasses. A row removed there must not leave its template behind.
    panel->ApplyTemplate(it->second);
    return panel;
}

// The panel stays owned by Dic_PanelInfo; callers only read it.
const Panel* PanelManager::GetPanelInfo(PanelType type) const {
    auto it = Dic_PanelInfo.find(type);
    return it == Dic_PanelInfo.end() ? nullptr : it->second.get();
}
