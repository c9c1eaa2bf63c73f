#pragma once

// What the save data needs from the subsystems above it, one interface per owner.

// The world map's stage list (StageItemManager).
class IStageProgress {
public:
    virtual ~IStageProgress() = default;
    // Index of the furthest opened stage on the world map.
    virtual int FurthestOpenStage() const = 0;
};

// The application root (GameManager).
class IWorldTable {
public:
    virtual ~IWorldTable() = default;
    // Number of stages in the world table.
    virtual int WorldStageCount() const = 0;
    // The game was started from the stage editor for a test play.
    virtual bool IsPlayFromEditor() const = 0;
};

// The advert facade (AdManager).
class IInterstitialSource {
public:
    virtual ~IInterstitialSource() = default;
    // An interstitial is loaded.
    virtual bool IsInterstitialReady() const = 0;
};
