#pragma once

#include <memory>

class GameData;

// What the save data needs from the subsystems above it: the world map's stage list, the
// application root and the advert facade. Those subsystems register their implementation;
// until they do, these defaults answer from the save data itself.
class GameDataServices {
public:
    virtual ~GameDataServices() = default;

    // Index of the furthest opened stage on the world map (StageItemManager.CurrentStage).
    virtual int CurrentStage(const GameData& data) const;
    // Number of stages in the world table (the application root's m_WorldData). The default
    // covers every opened stage and every stage with best-star digits.
    virtual int WorldStageCount(const GameData& data) const;
    // The game was started from the stage editor for a test play (GameManager.isPlayFromEditor).
    virtual bool IsPlayFromEditor() const;
    // The advert facade has an interstitial loaded (AdManager.isADTypeReady(Intertitial)).
    virtual bool IsInterstitialReady() const;

    static const GameDataServices& Get();
    // nullptr puts the defaults back.
    static void Set(std::shared_ptr<const GameDataServices> services);
};
