#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "../shell/ShellTestSupport.h"
#include "../support/ScopedEnv.h"
#include "engine/io/DataFolder.h"
#include "services/AdManager.h"
#include "services/AnalyticsLog.h"
#include "services/BridgeBackend.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "services/Native_Brige.h"
#include "services/Tolvex_Manager.h"

namespace services_test {

// A device whose answers the test sets; it can also fail every call.
struct FakeDevice : BridgeBackend {
    struct State {
        bool online = false;
        std::string language = "en";
        bool fails = false;
    };
    explicit FakeDevice(State* state) : state(state) {}
    bool isOnline() override {
        Check();
        return state->online;
    }
    std::string GetLanguage() override {
        Check();
        return state->language;
    }
    std::string getDeviceUuid() override {
        Check();
        return "fake-device";
    }
    void Check() const {
        if (state->fails) throw std::runtime_error("plugin missing");
    }
    State* state;
};

using test_support::ScopedEnv;

// The engine fixture with a data folder of the test's own, a fake device and the service
// singletons in their starting state.
class ServicesTest : public shell_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        folder = std::filesystem::path(::testing::TempDir()) / "services" / name;
        std::filesystem::remove_all(folder);
        engine::DataFolder::Set(folder);
        Native_Brige::SetBackend(std::make_unique<FakeDevice>(&device));
        ResetServices();
    }
    void TearDown() override {
        Native_Brige::SetBackend(nullptr);
        ResetServices();
        EngineTest::TearDown();
    }
    static void ResetServices() {
        AdManager::Instance() = AdManager{};
        FirebaseManager::Instance() = FirebaseManager{};
        GPGS_Manager::Instance() = GPGS_Manager{};
        Tolvex_Manager::Instance() = Tolvex_Manager{};
    }

    static std::vector<nlohmann::json> AnalyticsLines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(AnalyticsLog::Path());
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
    FakeDevice::State device;
};

}  // namespace services_test
