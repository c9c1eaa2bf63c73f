/*
 * Plays a group of particle systems as one effect and hands the object back to the pool
 * afterwards. An indexed play tells its listeners, stops what still runs, places the object, sets
 * image, size and angle per system, starts them all and schedules Restore by name. The first such
 * play records the template sizes and angles, which later plays multiply and Restore writes back.
 * A looping play schedules no return until it is told to stop.
 */
#include "abilities/effects/ParticleManager.h"

#include <algorithm>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/view/ParticleSystem.h"

namespace {

constexpr const char* kRangeError = "이펙트 이미지의 갯수를 벗어난 범위가 입력됨.";
constexpr const char* kIndexError = "이펙트 index보다 이미지가 적다!";
constexpr const char* kNotSet = "EffectManager가 세팅되지 않았습니다. : ";

}  // namespace

ParticleManager::ParticleManager() {
    // Invoke finds the method by this string, so the two must match.
    RegisterMethod("Restore", [this] { Restore(); });
}

void ParticleManager::StopAll() {
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system == nullptr) continue;
        system->Stop();
        system->Clear();
    }
}

// Recorded once per system, since Play overwrites these values: a template size of 2 played at
// factor 1.5 reads 3, and recording that again would let the factor pile up.
void ParticleManager::RecordDefaults(engine::ParticleSystem& system) {
    if (!defaultScaleMultiplierDict.contains(&system)) {
        MainModules.push_back(&system);
        defaultScaleMultiplierDict[&system] = system.main().startSizeMultiplier;
    }
    if (!defaultAngleMultiplierDict.contains(&system)) {
        ShapeModules.push_back(&system);
        defaultAngleMultiplierDict[&system] = system.shape().angle;
    }
}

// Image bundles lie one after another: with 5 images per bundle, index 2 starts at image 10 and
// the system at position 3 shows image 13. The total must be above zero for the clamp and the
// division, which Play checks beforehand.
void ParticleManager::ChooseImage(engine::ParticleSystem& system, int index, int position) {
    const int total = m_ImageTotalCnt;
    const int first = index * m_ImageBundleCnt;
    // The sheet's last image; one past it is admitted by the bounds and shows the last.
    auto inSheet = [total](int image) { return std::clamp(image, 0, total - 1); };
    engine::ParticleTextureSheet& sheet = system.textureSheet();
    if (m_ImageRandom) {
        // A random count of 3 from image 10 gives the range 10 to 12; a count of 0 still leaves
        // one image.
        int last = first + std::max(m_ImageRandomCnt - 1, 0);
        if (first + m_ImageRandomCnt > total) {
            Debug::LogError(std::string(kRangeError) + gameObject().name());
            last = first;
        }
        sheet.startFrameMin = inSheet(first);
        sheet.startFrameMax = inSheet(last);
    } else {
        const int image = first + position;
        if (image > total) Debug::LogError(std::string(kIndexError) + gameObject().name());
        sheet.startFrameMin = sheet.startFrameMax = inSheet(image);
    }
    constant = static_cast<float>(sheet.startFrameMin) / static_cast<float>(total);
}

void ParticleManager::Play(engine::Vector3 pos, int tex_index, float z, float particleFactor) {
    // Listeners go first so that colours they set are in place when the systems start. They must
    // not add or remove listeners here, as that would change the vector under the loop.
    for (const auto& [id, listener] : listeners_) listener(pos, tex_index);
    StopAll();
    transform().SetLocalPosition(pos + engine::Vector3{0, 0, z});
    if (m_One_MatSystem && !m_ListParticle.empty() && m_ImageTotalCnt > 0 && m_ImageBundleCnt > 0) {
        for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
            if (m_ListParticle[i] != nullptr)
                ChooseImage(*m_ListParticle[i], tex_index, static_cast<int>(i));
        }
    }
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system == nullptr) continue;
        RecordDefaults(*system);
        system->main().startSizeMultiplier = defaultScaleMultiplierDict[system] * particleFactor;
        system->shape().angle = defaultAngleMultiplierDict[system] * particleFactor;
    }
    PlayAllAndReturn();
}

void ParticleManager::Play(engine::Vector3 pos, engine::Color color, float z) {
    StopAll();
    transform().SetLocalPosition(pos + engine::Vector3{0, 0, z});
    if (m_ListParticle.empty()) Debug::LogError(std::string(kNotSet) + gameObject().name());
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system == nullptr) continue;
        engine::ParticleColor& start = system->main().startColor;
        // Read before the assignment below, which replaces the whole start colour through the
        // reference.
        const float alpha = start.color.a;
        start = engine::ParticleColor::Solid({color.r, color.g, color.b, alpha});
        // One colour for every particle: the sheet's images are not chosen here.
        system->textureSheet().startFrameMin = system->textureSheet().startFrameMax = 0;
    }
    PlayAllAndReturn();
}

void ParticleManager::PlayAllAndReturn() {
    DestroyItem = 0;
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system == nullptr) continue;
        system->Play();
        // The last particle may be born at the end of the duration and live the longest lifetime:
        // 1 plus 0.5 gives 1.5. The greatest sum among the systems sets the return.
        particletime = system->main().duration + system->main().startLifetime.max;
        DestroyItem = std::max(DestroyItem, particletime);
    }
    Invoke("Restore", DestroyItem);
}

void ParticleManager::Play_Loop_Start(engine::Vector3 pos, float dz) {
    StopAll();
    transform().SetLocalPosition(pos + engine::Vector3{0, 0, dz});
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system != nullptr) system->Play();
    }
}

void ParticleManager::Play_Loop_Stop(float delay) {
    // Only the return is scheduled here; the systems are not stopped, so they play on during the
    // delay.
    Invoke("Restore", delay);
}

void ParticleManager::SetShapeBox(engine::Vector3 box) {
    for (engine::ParticleSystem* system : m_ListParticle) {
        if (system != nullptr) system->shape().scale = box;
    }
}

void ParticleManager::Restore() {
    // The lists and maps stay filled, so the next use of this copy scales from the same template
    // values.
    for (engine::ParticleSystem* system : MainModules)
        system->main().startSizeMultiplier = defaultScaleMultiplierDict[system];
    for (engine::ParticleSystem* system : ShapeModules)
        system->shape().angle = defaultAngleMultiplierDict[system];
    if (ObjectPool::Instance != nullptr) ObjectPool::Instance->Restore(&gameObject());
}

int ParticleManager::AddOnPlayCalled(PlayListener listener) {
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void ParticleManager::RemoveOnPlayCalled(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}
