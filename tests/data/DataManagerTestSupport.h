/*
 * Gives every test built on the fixture its own temporary folder for game resources and editor
 * output, so that nothing is written to the shipped files. SetUp points the global resource root,
 * project folder and preference store at fresh places, and TearDown points them away again. In
 * between, a test writes resources directly, or lets the editor write under the project folder and
 * then publishes that result as a game resource.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "StoreTestSupport.h"
#include "data/DataManager.h"
#include "data/PrefsSecrets.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace stage_test {

// A resource root and an editor project folder of the test's own, and an empty in-memory
// preference store.
class StageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = test_support::MakeTempFolder();
        // The old root has to be read before SetRoot replaces it: TearDown restores it and
        // ShippedText reads from it.
        previousRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(folder_ / "resources");
        DataManager::SetProjectFolder(folder_ / "project");
        engine::PlayerPrefs::OpenInMemory();
        SecurityPlayerPrefs::Configure(PrefsSecrets::BuiltIn());
    }

    void TearDown() override {
        engine::Resources::SetRoot(previousRoot_);
        DataManager::SetProjectFolder(engine::DataFolder::Path());
        engine::PlayerPrefs::OpenInMemory();
    }

    void WriteResource(std::string_view name, std::string_view text) {
        auto path = folder_ / "resources" / (std::string(name) + ".txt");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The text of a resource as the game ships it.
    std::string ShippedText(std::string_view name) const {
        // A file that cannot be opened gives an empty string, not a failure.
        std::ifstream in(previousRoot_ / (std::string(name) + ".txt"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path Project(std::string_view relative) const {
        return folder_ / "project" / relative;
    }

    // Makes the editor's written stage file the game's stage resource.
    void Publish(const std::filesystem::path& file, int stage) {
        auto target = folder_ / "resources" / "Data" / "Stage" / (std::to_string(stage) + ".txt");
        std::filesystem::create_directories(target.parent_path());
        // Without overwrite_existing, publishing the same stage twice in one test would throw.
        std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing);
    }

    bool AnyLine(const store_test::LoggedLines& log, engine::LogLevel level,
                 std::string_view part) const {
        for (const auto& text : log.At(level)) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder_;

private:
    std::filesystem::path previousRoot_;
};

}  // namespace stage_test
