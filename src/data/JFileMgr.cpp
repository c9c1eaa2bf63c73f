/*
 * Thin wrappers over the standard file system library and file streams. Paths go through
 * Normalised first, both writers share Write, and stream failures become exceptions through Fail.
 */
#include "data/JFileMgr.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path Normalised(std::string_view path) {
    std::string text(path);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    return std::filesystem::path(text);
}

// Takes the cause from errno, so call it straight after the failed operation, before another call
// can overwrite errno.
[[noreturn]] void Fail(std::string_view what, const std::filesystem::path& path) {
    throw std::filesystem::filesystem_error(std::string(what), path,
                                            std::error_code(errno, std::generic_category()));
}

void Write(const std::filesystem::path& path, std::string_view prefix, std::string_view data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot create file", path);
    out.write(prefix.data(), static_cast<std::streamsize>(prefix.size()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Closing flushes the buffered bytes, so a full disk may only show here; the stream is tested
    // after it for that reason.
    out.close();
    if (!out) Fail("cannot write file", path);
}

}  // namespace

bool JFileMgr::File_Exist(std::string_view r_path) {
    return std::filesystem::is_regular_file(Normalised(r_path));
}

// The empty prefix keeps the bytes exactly as given, with no byte-order mark.
void JFileMgr::File_Create(std::string_view r_path, std::span<const std::uint8_t> data) {
    Write(Normalised(r_path), {},
          std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void JFileMgr::File_Create_String(std::string_view r_path, std::string_view data) {
    Write(Normalised(r_path), kByteOrderMark, data);
}

std::string JFileMgr::File_Read_String(std::string_view r_path) {
    auto path = Normalised(r_path);
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot open file", path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) Fail("cannot read file", path);
    // Drops the mark that File_Create_String puts in front, so text written there reads back
    // unchanged.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

// A path that does not exist is no error: remove then returns false, which is ignored here.
void JFileMgr::File_Delete(std::string_view r_path) {
    std::filesystem::remove(Normalised(r_path));
}

void JFileMgr::File_Move(std::string_view form_path, std::string_view to_path) {
    std::filesystem::rename(Normalised(form_path), Normalised(to_path));
}

bool JFileMgr::Directory_Exist(std::string_view r_path) {
    return std::filesystem::is_directory(Normalised(r_path));
}

// Creates missing parent folders too, and accepts a folder that already exists.
void JFileMgr::Directory_Create(std::string_view r_path) {
    std::filesystem::create_directories(Normalised(r_path));
}
