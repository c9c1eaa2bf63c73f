/*
 * Gives the service tests a fake device behind Native_Brige and a fixture that keeps their files
 * and singletons apart. The bridge owns the FakeDevice, but its State is a member of the fixture,
 * so a test can change answers and read records after the device was handed over. SetUp empties
 * the data folder, installs the fake and resets the services; TearDown removes the fake before the
 * State it points to is destroyed.
 */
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
#include "services/AnalyticsLog.h"
#include "services/BridgeBackend.h"
#include "services/FirebaseManager.h"
#include "services/GPGS_Manager.h"
#include "services/Native_Brige.h"
#include "services/PushMessaging.h"
#include "services/Tolvex_Manager.h"
#include "shell/ShellScenes.h"

namespace services_test {

// A device whose answers the test sets; it can also fail every call, and it records the
// links it opened and whether it was told to quit.
struct FakeDevice : BridgeBackend {
    struct State {
        bool online = false;
        std::string language = "en";
        bool fails = false;
        std::vector<std::string> opened;
        bool quit = false;
        // Whether the push handlers were still subscribed when the quit came.
        bool pushSubscribedAtQuit = false;
    };
    explicit FakeDevice(State* state) : state(state) {}
    bool isOnline() override { return Check(state->online); }
    std::string GetLanguage() override { return Check(state->language); }
    std::string GetCountry() override { return Check(std::string("KOR")); }
    std::string getDeviceUuid() override { return Check(std::string("fake-device")); }
    int GetVersionCode() override { return Check(7); }
    std::string GetVersionName() override { return Check(std::string("7.0")); }
    std::string GetProductName() override { return Check(std::string("Fake")); }
    bool OpenLink(const std::string& link) override {
        // Check runs before push_back, so a failing device records no link.
        state->opened.push_back(Check(link));
        return true;
    }
    void Application_Quit() override {
        // The answer is not used; the call makes a failing device throw before any quit is
        // recorded.
        Check(true);
        state->quit = true;
        // Must be read at this moment, because a look after the quit could not tell which came
        // first.
        state->pushSubscribedAtQuit = PushMessaging::Instance().IsSubscribed();
    }
    template <class T>
    T Check(T answer) const {
        // The fallback tests look for this text in the log, behind the name of the call that
        // failed.
        if (state->fails) throw std::runtime_error("plugin missing");
        return answer;
    }
    // Not owned; it has to outlive the device.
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
        // Parameterized tests carry slashes in both names, which would make nested folders.
        // Calls/LoadingTest with TheLastCallDecides/Circle becomes
        // Calls_LoadingTest_TheLastCallDecides_Circle.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        folder = std::filesystem::path(::testing::TempDir()) / "services" / name;
        // Removes what an earlier run left behind. The folder is not created again here, so a test
        // that writes into it directly has to create it first.
        std::filesystem::remove_all(folder);
        engine::DataFolder::Set(folder);
        Native_Brige::SetBackend(std::make_unique<FakeDevice>(&device));
        ResetServices();
    }
    void TearDown() override {
        ClearThreematchParts();
        Native_Brige::SetBackend(nullptr);
        ResetServices();
        EngineTest::TearDown();
    }
    static void ResetServices() {
        // Assignment replaces the contents but not the object, so references to the singleton stay
        // valid.
        FirebaseManager::Instance() = FirebaseManager{};
        PushMessaging::Instance().UnsubscribeTokenReceived();
        GPGS_Manager::Instance() = GPGS_Manager{};
        Tolvex_Manager::Instance() = Tolvex_Manager{};
    }

    // Without a log file the loop never runs and the list is empty, which is how tests see that
    // nothing was sent. A malformed line throws.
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
