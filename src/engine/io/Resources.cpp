/*
 * Turns resource names into paths below a root folder and reads text files from there. Lookups go
 * through resolve(), which refuses unacceptable names with a logged error and an empty path, then
 * appends the extension to the name. The root is shared under a mutex and chosen on first use;
 * setting an empty root brings the default back.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct RootState {
    std::mutex mutex;
    std::filesystem::path root;
};

RootState& state() {
    static RootState s;
    return s;
}

std::filesystem::path defaultRoot() {
    const char* value = std::getenv("PELORIN_RESOURCE_DIR");
    if (value != nullptr && *value != '\0') return value;
    return PELORIN_DEFAULT_RESOURCE_DIR;
}

// Only plain relative names below the root are allowed.
bool isAcceptable(std::string_view name) {
    // An absolute name would replace the root when joined, and a zero byte would end the path
    // early in system calls. Two dots are refused anywhere, so "v1..2" fails as well as "../x".
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::filesystem::path resolve(std::string_view name, std::string_view extension) {
    if (!isAcceptable(name)) {
        Log::Error("refused resource name \"" + std::string(name) + "\"");
        return {};
    }
    // The extension is added as text, so a dot in the name survives: "stage.v2" becomes
    // "stage.v2.txt".
    return Resources::Root() / (std::string(name) + std::string(extension));
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootState& s = state();
    std::lock_guard lock(s.mutex);
    s.root = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    RootState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.root.empty()) s.root = defaultRoot();
    return s.root;
}

std::filesystem::path Resources::PathOf(std::string_view name, std::string_view extension) {
    return resolve(name, extension);
}

bool Resources::Exists(std::string_view name) {
    const std::filesystem::path path = resolve(name, ".txt");
    std::error_code error;
    // A missing file gives a silent false; a refused name has already been logged by resolve().
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::filesystem::path path = resolve(name, ".txt");
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // Tested before opening because a directory can be opened as a stream on some platforms.
    if (!std::filesystem::is_regular_file(path, error)) {
        Log::Error("resource not found: " + std::string(name) + " (" + path.string() + ")");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) {
        Log::Error("cannot read resource " + std::string(name) + " (" + path.string() + ")");
        return std::nullopt;
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace engine
