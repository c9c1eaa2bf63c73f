#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "board/panels/Panel.h"
#include "board/panels/PanelObj.h"

// Panel templates by kind. Dic_PanelInfo holds one template panel per kind, whose flags
// the goal keeper and the stage editor read.
class PanelManager {
public:
    static inline PanelManager* Instance = nullptr;

    PanelManager();
    ~PanelManager();
    PanelManager(const PanelManager&) = delete;
    PanelManager& operator=(const PanelManager&) = delete;

    // Reads the template table (a JSON resource); false and a logged error when it is
    // missing or broken, keeping what was loaded before.
    bool LoadTemplates(std::string_view resourceName = "Data/Templates/Panels");

    // A new panel of the kind with its template applied; none for an unregistered kind.
    // Shared because the multi-cell kinds stand in the stacks of several cells.
    std::shared_ptr<Panel> CreatePanel(PanelType type) const;
    // The kind's template without making a panel; none when unregistered.
    const Panel* GetPanelInfo(PanelType type) const;

    std::map<PanelType, std::unique_ptr<Panel>> Dic_PanelInfo;

private:
    std::map<PanelType, PanelObj> m_Templates;
};
