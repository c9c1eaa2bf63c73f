#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleSystem;
}

// A group of particle systems played once at a position: each system shows the image of a
// shared sheet that belongs to the index played (a piece colour, a panel strength), scaled
// by a factor for that play only; the copy goes back to the pool once the longest lived
// particle has died.
class ParticleManager : public engine::Behaviour {
public:
    using PlayListener = std::function<void(engine::Vector3 pos, int index)>;

    // Empty entries are skipped but keep their place in the image numbering.
    std::vector<engine::ParticleSystem*> m_ListParticle;
    bool m_One_MatSystem = true;
    int m_ImageTotalCnt = 0;
    int m_ImageBundleCnt = 0;
    bool m_ImageRandom = false;
    int m_ImageRandomCnt = 0;
    float DestroyItem = 0;
    float particletime = 0;
    // The last image chosen, as a share of the sheet.
    float constant = 0;
    // The systems whose template size multiplier and cone angle have been recorded.
    std::vector<engine::ParticleSystem*> MainModules;
    std::vector<engine::ParticleSystem*> ShapeModules;
    std::map<const engine::ParticleSystem*, float> defaultScaleMultiplierDict;
    std::map<const engine::ParticleSystem*, float> defaultAngleMultiplierDict;

    ParticleManager();

    // Positions are in the space of the copy's parent: board space under the game field.
    void Play(engine::Vector3 pos, int tex_index, float z = -2, float particleFactor = 1);
    // Every system in one colour (the alpha of each system's own start colour is kept).
    void Play(engine::Vector3 pos, engine::Color color, float z = -2);
    // Runs until Play_Loop_Stop.
    void Play_Loop_Start(engine::Vector3 pos, float dz);
    void Play_Loop_Stop(float delay);
    void SetShapeBox(engine::Vector3 box);
    // Sets the recorded sizes and angles back and gives the copy back to the pool.
    void Restore();

    int AddOnPlayCalled(PlayListener listener);
    void RemoveOnPlayCalled(int id);

private:
    void StopAll();
    // Plays every system and schedules the return after the longest of them.
    void PlayAllAndReturn();
    void ChooseImage(engine::ParticleSystem& system, int index, int position);
    // Records the system's template values the first time it plays.
    void RecordDefaults(engine::ParticleSystem& system);

    std::vector<std::pair<int, PlayListener>> listeners_;
    int nextListener_ = 1;
};
