/*
 * Starts a headless engine before a test and resets it afterwards, collecting the text of Error
 * lines in errors_ in between.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

// A fresh headless engine per test, and the error lines logged meanwhile.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Init({.headless = true});
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        // Reset runs while the listener is still attached, so errors logged during the reset also
        // land in errors_.
        engine::Engine::Reset();
        engine::Log::RemoveListener(listener_);
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step();
    }

    std::vector<std::string> errors_;

private:
    int listener_ = 0;
};
