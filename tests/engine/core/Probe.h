/*
 * Serves as a test behaviour whose life-cycle calls can be counted, recorded and used to act on
 * the scene from inside a frame.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

// Records its life-cycle calls as "Event@frame" and runs an optional hook in Update.
class Probe : public engine::Behaviour {
public:
    explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    std::function<void(Probe&)> onUpdate;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Counted before the hook, which thus reads 1 during the first Update.
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* event) {
        if (journal_)
            journal_->push_back(std::string(event) + "@" +
                                std::to_string(engine::Time::frameCount()));
    }

    // Not owned and may be null; otherwise it must outlive the probe, as OnDestroy still writes to
    // it.
    std::vector<std::string>* journal_;
};
