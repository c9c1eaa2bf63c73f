// CTest runs every test case of a binary as a process of its own, many at once. Each case
// gets a fresh data folder under the binary's one, so that saves, logs and preference files
// of cases running side by side never meet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kDataDirVariable = "PELORIN_DATA_DIR";

std::filesystem::path BinaryFolder() {
    const char* base = std::getenv(kDataDirVariable);
    return base != nullptr && *base != '\0'
               ? std::filesystem::path(base)
               : std::filesystem::temp_directory_path() / "pelorin-tests";
}

class TestDataFolder : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override {
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        const std::filesystem::path folder = base_ / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv(kDataDirVariable, folder.c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        setenv(kDataDirVariable, base_.c_str(), 1);
    }

private:
    const std::filesystem::path base_ = BinaryFolder();
};

[[maybe_unused]] const bool g_registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestDataFolder);
    return true;
}();

}  // namespace
