/*
 * Provides a log recorder and a chain of fixtures that add, in turn, a preference store, a
 * headless engine with null audio, and a renderer with input. Each SetUp runs its base first and
 * each TearDown runs its base last, so a layer is built on a ready one and removed before it. A
 * derived fixture that overrides either method has to keep that order.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Graphics.h"
#include "engine/view/Screen.h"

namespace shell_test {

// Collects the text of every line logged while it lives.
class LoggedLines {
public:
    LoggedLines()
        : id_(engine::Log::AddListener(
              [this](engine::LogLevel, std::string_view text) { lines_.emplace_back(text); })) {}
    ~LoggedLines() { engine::Log::RemoveListener(id_); }
    // The listener holds this object's address and the destructor removes its id, so a copy would
    // remove the same listener again while its own list never grew.
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    const std::vector<std::string>& All() const { return lines_; }
    // Matches a part of one logged line; text spread over two lines is not found.
    bool Contains(std::string_view text) const {
        for (const auto& line : lines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_;
};

// An empty in-memory preference store under the built-in secrets.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    }
    // Reopening replaces the store, so values set by one test do not reach the next.
    void TearDown() override { engine::PlayerPrefs::OpenInMemory(); }
};

// A headless frame loop with tweens, the null audio device and an empty store.
class EngineTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Engine::Reset();
        engine::Engine::Init({.headless = true});
        engine::Tweens::Install();
        auto device = std::make_unique<engine::NullAudioDevice>();
        // The raw pointer is taken before ownership moves to the audio system. It is usable until
        // TearDown replaces the backend.
        audio_ = device.get();
        engine::AudioSystem::Instance().SetBackend(std::move(device));
        // Audio advances with engine time, one update per stepped frame.
        engine::Engine::AddSystem(engine::FramePhase::Update, [] {
            engine::AudioSystem::Instance().Update(engine::Time::frameCount(),
                                                   engine::Time::time());
        });
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::AudioSystem::Instance().SetBackend(nullptr);
        StoreTest::TearDown();
    }

    // Runs the frames at once on the calling thread, without waiting for a display.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Step();
    }

    engine::NullAudioDevice* audio_ = nullptr;
};

// EngineTest with the headless renderer and pointer input, for tests that tap what is drawn.
class RenderedEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        graphics_ = engine::Graphics::Create({.headless = true});
        ASSERT_NE(graphics_, nullptr);
        engine::Input::Reset();
        input_ = std::make_unique<engine::InputSystem>(&graphics_->renderer());
    }
    void TearDown() override {
        engine::Engine::Reset();
        // The input system holds a pointer to the renderer inside the graphics object, so it goes
        // first.
        input_.reset();
        graphics_.reset();
        engine::Screen::Reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<engine::Graphics> graphics_;
    std::unique_ptr<engine::InputSystem> input_;
};

}  // namespace shell_test
