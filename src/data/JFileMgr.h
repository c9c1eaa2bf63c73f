#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// File helpers over the development file tree and the data folder. Backslashes in paths
// are taken as forward slashes. Errors of the file system are thrown to the caller
// (std::filesystem::filesystem_error).
class JFileMgr {
public:
    static bool File_Exist(std::string_view r_path);
    // Creates or truncates the file and writes the bytes.
    static void File_Create(std::string_view r_path, std::span<const std::uint8_t> data);
    // Writes the text as UTF-8 with a byte-order mark, replacing the file.
    static void File_Create_String(std::string_view r_path, std::string_view data);
    // The whole file as text, without a leading byte-order mark.
    static std::string File_Read_String(std::string_view r_path);
    static void File_Delete(std::string_view r_path);
    static void File_Move(std::string_view form_path, std::string_view to_path);
    static bool Directory_Exist(std::string_view r_path);
    static void Directory_Create(std::string_view r_path);
};
