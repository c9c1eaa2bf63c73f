#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeys = std::set<std::string, std::less<>>;

// The SQLite file behind PlayerPrefs: one table of key and value rows, the value kept in
// the storage class of its type.
class PrefsDatabase {
public:
    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the store at file (an in-memory one for an empty path) and reads
    // every entry into entries. A file that is not a readable store is moved aside to
    // "<file>.corrupt-<n>" and a fresh one is created. Returns false (logged) when no
    // store could be opened.
    bool Open(const std::filesystem::path& file, PrefsEntries& entries);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // One transaction: removes every row first when clearAll, then writes each changed
    // key's entry or deletes its row when entries no longer hold it. False (logged and
    // rolled back) on failure.
    bool Write(bool clearAll, const PrefsKeys& changed, const PrefsEntries& entries);

private:
    enum class Status { Ok, Corrupt, Failed };

    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // TryOpen notes in problem_ why a store could not be used.
    Status TryOpen(const std::string& name, PrefsEntries& entries);
    Status TryOpenFile(const std::string& name, PrefsEntries& entries);
    Status ReadEntries(PrefsEntries& entries);
    bool Exec(const char* sql);
    bool WriteChanges(bool clearAll, const PrefsKeys& changed, const PrefsEntries& entries);

    // Declared first so that it is closed after the statements are finalised.
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement upsert_;
    Statement erase_;
    std::string name_;
    std::string problem_;
};

}  // namespace engine
