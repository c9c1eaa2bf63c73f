#pragma once

#include <cstdlib>
#include <filesystem>

namespace test_support {

// A fresh folder for the running test, inside the data folder of its own that
// TestDataFolder.cpp gives every test.
inline std::filesystem::path MakeTempFolder() {
    const char* data = std::getenv("PELORIN_DATA_DIR");
    const std::filesystem::path root =
        data != nullptr && *data != '\0' ? std::filesystem::path(data)
                                         : std::filesystem::temp_directory_path() / "pelorin-tests";
    const std::filesystem::path folder = root / "temp";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace test_support
