/*
 * Loads a whole SQLite table into a map and writes selected keys back. Open() runs TryOpen(),
 * which checks the file, creates the table if absent, reads the rows and prepares the two
 * statements that WriteChanges() reuses. A Corrupt status leads to moving the file aside and one
 * second attempt, while Failed leaves the file where it is. Write() wraps its changes in a
 * transaction, so they take effect together or not at all.
 */
#include "engine/io/PrefsDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Long enough to ride out another connection's short write, short enough not to stall a frame
// for long when the file stays locked.
constexpr int kBusyTimeoutMs = 250;

bool isCorruption(int rc) {
    // The low byte of an extended result code is its primary code: 267 & 0xFF is 11, which is
    // SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Moves the file and its journals aside under the first free "<file>.corrupt-<n>".
std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        // With "prefs.sqlite.corrupt-1" already present, the file becomes "prefs.sqlite.corrupt-2"
        // and its "-wal" file "prefs.sqlite.corrupt-2-wal".
        target = file;
        target += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(target, error)) break;
    }
    std::filesystem::rename(file, target, error);
    // An empty path tells Open() that the file is still in place and no fresh store can be started
    // there.
    if (error) return {};
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path sidecar = file;
        sidecar += suffix;
        if (std::filesystem::exists(sidecar, error)) {
            std::filesystem::path sidecarTarget = target;
            sidecarTarget += suffix;
            std::filesystem::rename(sidecar, sidecarTarget, error);
            // A journal left under the old name could be applied to the fresh database, so it is
            // deleted when it cannot be moved.
            if (error) std::filesystem::remove(sidecar, error);
        }
    }
    return target;
}

}  // namespace

void PrefsDatabase::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsDatabase::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase() = default;
PrefsDatabase::~PrefsDatabase() = default;

bool PrefsDatabase::Open(const std::filesystem::path& file, PrefsEntries& entries) {
    Close();
    entries.clear();
    if (file.empty()) {
        if (TryOpen(":memory:", entries) == Status::Ok) return true;
        Close();
        Log::Error("PlayerPrefs: cannot open an in-memory store");
        return false;
    }
    // Absolute, so that no file name is taken for one of SQLite's special names.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error);
    const std::string name = (error ? file : path).string();
    Status status = TryOpen(name, entries);
    if (status == Status::Corrupt) {
        // Copied first because Close() clears problem_. Closing must also come before the move, so
        // that the connection no longer holds the file.
        const std::string reason = problem_;
        Close();
        entries.clear();
        const std::filesystem::path target = moveAside(name);
        if (target.empty()) {
            Log::Error("PlayerPrefs: " + name + " is corrupt (" + reason +
                       ") and cannot be moved aside");
            return false;
        }
        Log::Error("PlayerPrefs: " + name + " is corrupt (" + reason + "); moved to " +
                   target.string() + ", starting a fresh store");
        // A second Corrupt result is not handled by another move; it ends as a failure below.
        status = TryOpen(name, entries);
    }
    if (status != Status::Ok) {
        Log::Error("PlayerPrefs: cannot open " + name + ": " + problem_);
        Close();
        entries.clear();
        return false;
    }
    return true;
}

void PrefsDatabase::Close() {
    // Statements belong to the connection, so they are finalised before it is closed. Calling this
    // with nothing open is harmless.
    upsert_.reset();
    erase_.reset();
    db_.reset();
    name_.clear();
    problem_.clear();
}

PrefsDatabase::Status PrefsDatabase::TryOpen(const std::string& name, PrefsEntries& entries) {
    const Status status = TryOpenFile(name, entries);
    if (status != Status::Ok) {
        // A damaged file found by the check arrives as an ordinary result row, not as an SQLite
        // error, so that case needs its own text.
        problem_ = !db_                                      ? "out of memory"
                   : sqlite3_errcode(db_.get()) != SQLITE_OK ? sqlite3_errmsg(db_.get())
                                                             : "integrity check failed";
    }
    return status;
}

PrefsDatabase::Status PrefsDatabase::TryOpenFile(const std::string& name, PrefsEntries& entries) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails. Taking it before the test gets it
    // closed and lets TryOpen() read the error message.
    db_.reset(raw);
    if (rc != SQLITE_OK) return Status::Failed;
    name_ = name;
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

    sqlite3_stmt* check = nullptr;
    // Opening does not yet read the file's content, so this check is what first reveals a file
    // that is not a database.
    int checkRc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &check, nullptr);
    Statement checkStatement(check);
    if (checkRc == SQLITE_OK) checkRc = sqlite3_step(check);
    if (isCorruption(checkRc)) return Status::Corrupt;
    // Other errors, such as a file locked by another connection, say nothing about its content and
    // must not get it moved aside.
    if (checkRc != SQLITE_ROW) return Status::Failed;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") return Status::Corrupt;
    // Ends the check's read before the table is created.
    checkStatement.reset();

    // The value column has no declared type, so SQLite converts nothing: the text "12" comes back
    // as text and the number 12 as an integer.
    const int createRc = sqlite3_exec(
        db_.get(), "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)",
        nullptr, nullptr, nullptr);
    // SQLITE_ERROR here means "prefs" names something else: not a store of ours.
    if (isCorruption(createRc) || createRc == SQLITE_ERROR) return Status::Corrupt;
    if (createRc != SQLITE_OK) return Status::Failed;

    const Status read = ReadEntries(entries);
    if (read != Status::Ok) return read;

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)",
                           -1, &upsert, nullptr) != SQLITE_OK) {
        return Status::Corrupt;
    }
    upsert_.reset(upsert);
    if (sqlite3_prepare_v2(db_.get(), "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) !=
        SQLITE_OK) {
        return Status::Corrupt;
    }
    erase_.reset(erase);
    return Status::Ok;
}

PrefsDatabase::Status PrefsDatabase::ReadEntries(PrefsEntries& entries) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM prefs", -1, &raw, nullptr);
    Statement select(raw);
    // A "prefs" table without these columns is not a store of ours.
    if (rc == SQLITE_ERROR || isCorruption(rc)) return Status::Corrupt;
    if (rc != SQLITE_OK) return Status::Failed;
    int skipped = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            ++skipped;
            continue;
        }
        // Taking the byte count rather than stopping at a terminator keeps keys with embedded zero
        // bytes whole.
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        switch (sqlite3_column_type(raw, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(raw, 1);
                // SQLite integers have 64 bits. A value such as 3000000000 does not fit a 32-bit
                // int and is skipped rather than truncated.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    ++skipped;
                } else {
                    entries.insert_or_assign(std::move(key), static_cast<int>(v));
                }
                break;
            }
            case SQLITE_FLOAT:
                // Floats are widened to double when written, so narrowing them here gives back the
                // same value.
                entries.insert_or_assign(std::move(key),
                                         static_cast<float>(sqlite3_column_double(raw, 1)));
                break;
            case SQLITE_TEXT:
                entries.insert_or_assign(
                    std::move(key),
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)),
                                static_cast<std::size_t>(sqlite3_column_bytes(raw, 1))));
                break;
            case SQLITE_NULL:
                // SQLite keeps a NaN as NULL, and only SetFloat(NaN) writes one.
                entries.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
                break;
            default:
                ++skipped;
                break;
        }
    }
    // The loop also ends on an error, so rc decides whether all rows were read.
    if (isCorruption(rc)) return Status::Corrupt;
    if (rc != SQLITE_DONE) return Status::Failed;
    // Skipped rows are not deleted here; Write() touches just the changed keys unless it clears
    // the table.
    if (skipped > 0) {
        Log::Warning("PlayerPrefs: skipped " + std::to_string(skipped) + " unreadable entries in " +
                     name_);
    }
    return Status::Ok;
}

bool PrefsDatabase::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PrefsDatabase::Write(bool clearAll, const PrefsKeys& changed, const PrefsEntries& entries) {
    if (!db_) {
        Log::Error("PlayerPrefs: no store is open, changes stay in memory");
        return false;
    }
    // Takes the write lock at the start, waiting up to the busy timeout, so a conflict with
    // another writer shows before any row is changed.
    if (!Exec("BEGIN IMMEDIATE")) {
        Log::Error("PlayerPrefs: cannot save to " + name_ + ": " + sqlite3_errmsg(db_.get()));
        return false;
    }
    if (WriteChanges(clearAll, changed, entries) && Exec("COMMIT")) return true;
    // The message is read before the rollback, which would replace it with its own result.
    Log::Error("PlayerPrefs: cannot save to " + name_ + ": " + sqlite3_errmsg(db_.get()));
    // Also needed after a failed COMMIT, which can leave the transaction open and make the next
    // BEGIN fail.
    Exec("ROLLBACK");
    return false;
}

bool PrefsDatabase::WriteChanges(bool clearAll, const PrefsKeys& changed,
                                 const PrefsEntries& entries) {
    // Must come before the loop, or it would remove the rows just written.
    if (clearAll && !Exec("DELETE FROM prefs")) return false;
    for (const std::string& key : changed) {
        const auto it = entries.find(key);
        sqlite3_stmt* statement = it == entries.end() ? erase_.get() : upsert_.get();
        // SQLITE_STATIC makes SQLite use the text without copying it; key and entry stay unchanged
        // until the bindings are cleared below.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != entries.end()) {
            if (const int* i = std::get_if<int>(&it->second)) {
                sqlite3_bind_int(statement, 2, *i);
            } else if (const float* f = std::get_if<float>(&it->second)) {
                sqlite3_bind_double(statement, 2, *f);
            } else {
                // data() is not null even for an empty string, so it is stored as empty text and
                // not as NULL, which would be read back as NaN.
                const std::string& s = std::get<std::string>(it->second);
                sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()),
                                  SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(statement);
        // Reset on failure too, with rc already saved, so the shared statement is ready for the
        // next key or the next Save().
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace engine
