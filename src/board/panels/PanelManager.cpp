#include "board/panels/PanelManager.h"

#include <string>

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

template <class T>
std::unique_ptr<Panel> Make() {
    return std::make_unique<T>();
}

std::unique_ptr<Panel> MakeOfKind(PanelType type) {
    switch (type) {
        case PanelType::JellyBearStart:
            return Make<JellyBearStartPanel>();
        case PanelType::FoodArrive:
            return Make<FoodArvPanel>();
        case PanelType::Warp_Out:
            return Make<WarpOutPanel>();
        case PanelType::Warp_In:
            return Make<WarpInPanel>();
        case PanelType::Creator_Key_TimeBomb:
        case PanelType::Creator_Key_Food:
        case PanelType::Creator_Key:
        case PanelType::Creator_Sprial_TimeBomb:
        case PanelType::Creator_Food_TimeBomb:
        case PanelType::Creator_Food_Sprial:
        case PanelType::Creator_TimeBomb:
        case PanelType::Creator_Sprial:
        case PanelType::Creator_Food:
            return Make<CreatorPanel>();
        case PanelType::Bottle_Cage:
            return Make<BottleCagePanel>();
        case PanelType::Ice_Cage:
            return Make<IceCagePanel>();
        case PanelType::Lolly_Cage:
            return Make<LollyCagePanel>();
        case PanelType::Fixed_Block:
            return Make<FixedPanel>();
        case PanelType::Bread_Block:
            return Make<BreadPanel>();
        case PanelType::IceCream_Creator:
            return Make<IceCreamCreatorPanel>();
        case PanelType::IceCream_Block:
            return Make<IceCreamPanel>();
        case PanelType::ConveyerBelt:
            return Make<ConveyerBeltPanel>();
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D:
            return Make<CakePanel>();
        case PanelType::Cracker:
            return Make<CrackerPanel>();
        case PanelType::S_Tree:
            return Make<S_TreePanel>();
        case PanelType::MagicColor:
            return Make<MagicColorPanel>();
        case PanelType::Ring:
            return Make<RingPanel>();
        case PanelType::OrvaneTree_A:
        case PanelType::OrvaneTree_B:
        case PanelType::OrvaneTree_C:
        case PanelType::OrvaneTree_D:
            return Make<OrvaneTreePanel>();
        case PanelType::EnemyJam:
            return Make<EnemyJamPanel>();
        case PanelType::Jam:
            return Make<JamPanel>();
        case PanelType::Wafer_floor:
            return Make<WaferPanel>();
        case PanelType::Stele_Hide:
            return Make<SteleHidePanel>();
        case PanelType::Stele:
            return Make<StelePanel>();
        case PanelType::Creator_Empty:
            return Make<CreatorEmptyPanel>();
        case PanelType::Default_Full:
            return Make<DefaultPanel>();
        case PanelType::Default_Empty:
            return Make<EmptyPanel>();
    }
    return nullptr;
}

// The flags of a kind as the template carries them; it stands for no live panel, so the
// kinds' live counts do not see it.
class PanelInfo : public Panel {};

}  // namespace

PanelManager::PanelManager() {
    Instance = this;
}

PanelManager::~PanelManager() {
    if (Instance == this) Instance = nullptr;
}

bool PanelManager::LoadTemplates(std::string_view resourceName) {
    auto loaded = TemplateTable::Read<PanelType, PanelObj>(
        {resourceName, "panels", "PanelManager", "panel"},
        [](PanelType type) { return MakeOfKind(type) != nullptr; });
    if (!loaded) return false;
    for (auto& [type, obj] : *loaded) obj.m_PanelType = type;
    m_Templates = std::move(*loaded);
    Dic_PanelInfo.clear();
    for (const auto& [type, obj] : m_Templates) {
        auto info = std::make_unique<PanelInfo>();
        info->ApplyTemplate(obj);
        info->m_PanelType = type;
        Dic_PanelInfo[type] = std::move(info);
    }
    return true;
}

std::shared_ptr<Panel> PanelManager::CreatePanel(PanelType type) const {
    auto it = m_Templates.find(type);
    if (it == m_Templates.end()) return nullptr;
    std::shared_ptr<Panel> panel = MakeOfKind(type);
    panel->ApplyTemplate(it->second);
    return panel;
}

const Panel* PanelManager::GetPanelInfo(PanelType type) const {
    auto it = Dic_PanelInfo.find(type);
    return it == Dic_PanelInfo.end() ? nullptr : it->second.get();
}
