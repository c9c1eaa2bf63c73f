/*
 * Checks where DataFolder points: at a folder that was set, else at PELORIN_DATA_DIR, else below
 * XDG_DATA_HOME. These settings are shared by the whole process, so the tests save the variables
 * they change and put them back, and TearDown clears the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempFolder.h"
#include "engine/io/DataFolder.h"

namespace engine {
namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_support::MakeTempFolder();
        if (const char* value = std::getenv("PELORIN_DATA_DIR")) savedEnv = value;
    }
    void TearDown() override {
        if (savedEnv.empty()) {
            unsetenv("PELORIN_DATA_DIR");
        } else {
            setenv("PELORIN_DATA_DIR", savedEnv.c_str(), 1);
        }
        DataFolder::Set({});
    }

    std::filesystem::path folder;
    std::string savedEnv;
};

TEST_F(DataFolderTest, CreatesTheFolderThatIsSetOnFirstUse) {
    const std::filesystem::path target = folder / "nested" / "data";
    DataFolder::Set(target);
    // Set only remembers the path; the call to Path creates the folder, including its missing
    // parent "nested".
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(DataFolder::Path(), target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
}

TEST_F(DataFolderTest, DefaultFollowsTheEnvironment) {
    const std::filesystem::path fromEnv = folder / "env";
    setenv("PELORIN_DATA_DIR", fromEnv.c_str(), 1);
    // An empty path drops the folder set before, so the next Path call works out the default from
    // the environment as it is now.
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), fromEnv);
    EXPECT_TRUE(std::filesystem::is_directory(fromEnv));

    unsetenv("PELORIN_DATA_DIR");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg != nullptr ? xdg : "";
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    DataFolder::Set({});
    EXPECT_EQ(DataFolder::Path(), folder / "xdg" / "pelorin");
    if (savedXdg.empty()) {
        unsetenv("XDG_DATA_HOME");
    } else {
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
}

}  // namespace
}  // namespace engine
