#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder for the running test, under $PELORIN_DATA_DIR when the test runner sets it.
inline std::filesystem::path MakeTempFolder() {
    const char* base = std::getenv("PELORIN_DATA_DIR");
    const std::filesystem::path root =
        base != nullptr && *base != '\0' ? std::filesystem::path(base)
                                         : std::filesystem::temp_directory_path() / "pelorin-tests";
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path folder = root / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace test_support
