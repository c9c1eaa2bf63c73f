/*
 * Gives the ability tests a started match on an empty floor, with both managers alive in a
 * headless engine and a fake host standing where the board's burst handling would be. Abilities
 * call the host, which writes each burst down with its frame and leaves the piece in place. Tests
 * put pieces on cells, launch an ability, step the engine and then read the host's lists. Sixty
 * frames count as one second.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "../match/TestStages.h"
#include "TestPorts.h"
#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/ports/IAbilityHost.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "data/stage/Stage.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"

using Cell = std::pair<int, int>;

// One call the abilities made on a cell.
struct BurstCall {
    Cell cell;
    // Engine frame of the call; tests subtract the launch frame, so only the difference matters.
    int frame = 0;
    bool rangebrust = false;
    bool comboscore = false;
    // The delay as the ability passed it; the call is recorded at once, without waiting it out.
    float delay = 0.0f;
};

// Records what the abilities ask of the board. Jam follows the board's rules in small:
// `noJam` cells cannot take jam, `neverJam` cells never take part in jam at all.
class FakeHost : public IAbilityHost {
public:
    void Brust(Board& bd, bool rangebrust, float delay, bool /*sound*/, bool comboscore) override {
        bursts.push_back({{bd.X, bd.Y}, engine::Time::frameCount(), rangebrust, comboscore, delay});
    }
    // Kept apart from `bursts`, so burst counts leave the combined partners out. Only the last
    // type is remembered.
    void CombineBrust(Board& bd, ItemType combinetype) override {
        partners.push_back({{bd.X, bd.Y}, engine::Time::frameCount(), false, false});
        lastPartnerType = combinetype;
    }
    void JamPanelCreate(Board& bd) override { jam.insert({bd.X, bd.Y}); }
    // Without carried jam the answer is false and nothing is laid. With it, a `neverJam` cell
    // answers true yet stays bare, a `noJam` cell answers false, and other cells get jam and
    // answer true. `neverJam` is looked up first, so it wins for a cell in both sets.
    bool JamPanelCreateCountinue(Board& bd, bool carried) override {
        if (!carried) return false;
        const Cell cell{bd.X, bd.Y};
        if (neverJam.count(cell) != 0) return true;
        if (noJam.count(cell) != 0) return false;
        jam.insert(cell);
        return true;
    }
    const std::vector<MissionInfo>& List_MsInfo_PC() const override { return goals; }
    bool IsPlayingPVP() const override { return pvp; }
    std::vector<engine::Transform*> PieceSprites() override { return sprites; }

    // In call order with repeats kept, so a cell burst twice shows in the size.
    std::vector<Cell> BurstCells() const {
        std::vector<Cell> out;
        for (const BurstCall& call : bursts) out.push_back(call.cell);
        return out;
    }

    std::vector<BurstCall> bursts;
    std::vector<BurstCall> partners;
    ItemType lastPartnerType = ItemType::Normal;
    std::set<Cell> jam;
    std::set<Cell> noJam;
    std::set<Cell> neverJam;
    std::vector<MissionInfo> goals;
    bool pvp = false;
    std::vector<engine::Transform*> sprites;
};

// A started stage on an empty 9x9 floor with both managers in a headless scene.
class AbilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        // A fixed seed makes the random target choices repeat from run to run.
        engine::Random::InitState(7);
        Stage stage = TestStages::EmptyFloor();
        mgr = std::make_unique<MatchManager>();
        mgr->StartGame(stage);
        // The swapped pair is static and would otherwise carry over from one test to the next.
        Item::ResetSwapState();
        engine::GameObject* root = engine::GameObject::Create("Abilities");
        effects = root->AddComponent<EffectManager>();
        abilities = root->AddComponent<AbilityManager>();
        // Set before the first Step, so the managers have their host from their first frame on.
        abilities->SetHost(&host);
        abilities->m_RunnerPort = engine::Port<IAbilityRunner>::Register(*abilities);
        engine::Engine::Step();
    }
    void TearDown() override {
        // The engine goes first, so the managers are gone before the match whose boards they work
        // on is freed.
        engine::Engine::Reset();
        Item::ResetSwapState();
        mgr.reset();
    }

public:
    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }
    // Runs until `seconds` of game time have passed since now.
    static void RunFor(float seconds) { Steps(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static int Now() { return engine::Time::frameCount(); }

    // Effect copies in use, over every effect template.
    static int LiveEffects() {
        int live = 0;
        for (const char* name :
             {"PF_DefaultEffect", "PF_DefaultPiece", "PF_BombEffect", "PF_BombBigEffect",
              "PF_LineEffect", "PF_SignEffect", "PF_ItemChangeEffect", "PF_BigShotEffect",
              "PF_RainBowX2Effect", "PF_ButterflyEffect"}) {
            const ObjectPool::Pool* pool = ObjectPool::Instance->Find(name);
            if (pool == nullptr) continue;
            // Pool entries can be null; a live copy adds 1 through the bool.
            for (const auto& copy : *pool) live += copy && copy->activeSelf();
        }
        return live;
    }
    Board* At(int x, int y) const { return mgr->GetBoard(x, y); }
    Item* Put(int x, int y, ItemType type, ColorType color = ColorType::RED) {
        return At(x, y)->GenItem(type, color, 0, false, false, false);
    }
    // Fills only the empty cells, so pieces a test has already put down survive.
    void FillNormal() {
        for (Board* bd : mgr->m_ListBoard) {
            if (!bd->m_Item) Put(bd->X, bd->Y, ItemType::Normal, ColorType::BLUE);
        }
    }

    // Declared ahead of `mgr`, so it is built before the match and destroyed after it.
    test_support::IdleMatchNeighbours neighbours;
    std::unique_ptr<MatchManager> mgr;
    FakeHost host;
    EffectManager* effects = nullptr;
    AbilityManager* abilities = nullptr;
};
