#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Read-only content by name: "Data/Stage/12" is <root>/Data/Stage/12.txt.
// Root default: $PELORIN_RESOURCE_DIR, else the repository's resources/ folder.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // UTF-8 text with a leading byte-order mark dropped; std::nullopt and one logged
    // error when the resource is missing, unreadable or its name is refused.
    static std::optional<std::string> LoadText(std::string_view name);
    static bool Exists(std::string_view name);
    // Names that are empty, absolute or contain ".." are refused (logged) and give an
    // empty path.
    static std::filesystem::path PathOf(std::string_view name, std::string_view extension = ".txt");
};

}  // namespace engine
