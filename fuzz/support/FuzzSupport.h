#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"

// What the content fuzz targets share: quiet logging, and a resource root of the process's
// own into which an input is written as the file a loader reads.
namespace fuzz_support {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Rejected inputs log an error each; the fuzzer runs millions of them.
inline void Quiet() {
    engine::Log::SetStderrEnabled(false);
}

// A scratch resource root, one per process so that parallel runs do not share files; it
// goes when the process ends.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pelorin-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& ScratchRoot() {
    static const ScratchFolder folder;
    return folder.path();
}

// Makes the scratch root the resource root and writes `text` as resource `name`.
inline void WriteResource(std::string_view name, std::string_view text,
                          std::string_view extension = ".txt") {
    engine::Resources::SetRoot(ScratchRoot());
    const std::filesystem::path path = ScratchRoot() / (std::string(name) + std::string(extension));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace fuzz_support
