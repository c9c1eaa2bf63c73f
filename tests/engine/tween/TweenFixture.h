#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/IColorTarget.h"
#include "engine/tween/Tweens.h"

namespace engine {

// A colour target as widgets implement it.
class Swatch : public Component, public IColorTarget {
public:
    Color color() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    std::weak_ptr<const void> tweenLifetime() const override { return lifetime(); }

private:
    Color color_ = Color::white();
};

// Collects the warnings and errors logged while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int id_ = 0;
};

// A headless engine at frame 0 with the tween system installed and no tweens left over.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::Init({.headless = true});
        Tweens::Install();
        Time::SetTimeScale(1);
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Step();
    }

    static GameObject* Make(const std::string& name) { return GameObject::Create(name); }
};

}  // namespace engine
