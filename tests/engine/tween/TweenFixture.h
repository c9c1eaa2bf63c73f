#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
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

using test_support::LogCapture;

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
