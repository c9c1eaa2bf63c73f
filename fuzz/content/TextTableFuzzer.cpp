// Writes arbitrary text as the 11-language text table, loads it and reads every row's text
// in every language; a row's text is that of the first row with its index.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "data/TableDataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    engine::Engine::Init({.headless = true});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::WriteResource("Table/Text", fuzz_support::Text(data, size));
    engine::GameObject* holder = engine::GameObject::Create("Tables");
    TableDataManager& tables = *holder->AddComponent<TableDataManager>();
    tables.Load_LocalizingTable();
    for (std::size_t language = 0; language < std::size(TableDataManager::kLanguageCodes);
         ++language) {
        tables.currentLanguage = static_cast<TableDataManager::Language>(language);
        for (const LocalizingT& row : tables.m_LocalizingData) tables.GetLocalizeText(row.index);
    }
    tables.currentLanguage = TableDataManager::Language::EN;
    std::set<int> seen;
    for (const LocalizingT& row : tables.m_LocalizingData) {
        if (seen.insert(row.index).second) {
            fuzz_support::Require(tables.GetLocalizeText(row.index) == row.eng);
        }
    }
    engine::GameObject::Destroy(holder);
    engine::Engine::Step();
    return 0;
}
